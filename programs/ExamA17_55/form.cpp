/*
 * Supplies LoopForm with a downward shift that wraps the first element to the end.
 */
#include "form.h"

namespace ExamA17_55 {

// i = 1 overwrites A[0], so t must hold it beforehand; i = 10 copies A[10] into A[9], leaving
// A[10] free for t.
TForm1::TForm1()
    : LoopForm(onedim::Lesson::ExamA17_55, {.save = onedim::SaveElement{QStringLiteral("  t := A[0];"), 0},
                                            .header = QStringLiteral("  for i := 1 to 10 do "),
                                            .body = QStringLiteral("    A[i-1] := A[i]; "),
                                            .loop = {1, 10},
                                            .statement = {.to = {1, -1}, .from = {1, 0}},  // A[i-1] := A[i]
                                            .unmarkAtLoopStart = true,
                                            .store = onedim::StoreAfterLoop{QStringLiteral("  A[10] := t;"), 10}}) {}

}  // namespace ExamA17_55
