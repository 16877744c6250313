/*
 * Supplies LoopForm with a downward-counting shift whose listing and index pairs state the same
 * loop.
 */
#include "form.h"

namespace ExamA17_39 {

// The true in loop goes with downto: A[9] takes A[8] first, so no element is overwritten before it
// is read.
TForm1::TForm1()
    : LoopForm(onedim::Lesson::ExamA17_39, {.save = onedim::SaveElement{QStringLiteral("  k := A[9];"), 9},
                                            .header = QStringLiteral("  for i := 9 downto 1 do "),
                                            .body = QStringLiteral("    A[i] := A[i-1]; "),
                                            .loop = {9, 1, true},
                                            .statement = {.to = {1, 0}, .from = {1, -1}},  // A[i] := A[i-1]
                                            .store = onedim::StoreAfterLoop{QStringLiteral("  A[0] := k;"), 0}}) {}

}  // namespace ExamA17_39
