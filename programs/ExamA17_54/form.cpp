/*
 * Supplies LoopForm with a mirrored copy less one.
 */
#include "form.h"

namespace ExamA17_54 {

// With A[0] = 1, A[10] becomes 0; at i = 5 source and target are both A[5].
TForm1::TForm1()
    : LoopForm(onedim::Lesson::ExamA17_54, {.header = QStringLiteral("  for i := 0 to 5 do"),
                                            .body = QStringLiteral("    A[10-i] := A[i]-1;"),
                                            .loop = {0, 5},
                                            .statement = {.to = {-1, 10}, .from = {1, 0}, .add = -1}}) {}

}  // namespace ExamA17_54
