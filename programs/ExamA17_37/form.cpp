/*
 * Describes one array-shift exercise as data for LoopForm; listing text, bounds and index pairs
 * must agree.
 */
#include "form.h"

namespace ExamA17_37 {

// A pair {-1, 10} means 10-i, so i = 0 writes A[10] and i = 9 writes A[1], each source read before
// it is overwritten.
TForm1::TForm1()
    : LoopForm(onedim::Lesson::ExamA17_37, {.save = onedim::SaveElement{QStringLiteral("  k := A[9];"), 9},
                                            .header = QStringLiteral("  for i := 0 to 9 do "),
                                            .body = QStringLiteral("    A[10-i] := A[9-i]; "),
                                            .loop = {0, 9},
                                            .statement = {.to = {-1, 10}, .from = {-1, 9}},  // A[10-i] := A[9-i]
                                            .unmarkAtLoopStart = true,
                                            .store = onedim::StoreAfterLoop{QStringLiteral("  A[1] := k;"), 1}}) {}

}  // namespace ExamA17_37
