/*
 * Sets up an upward loop whose index pairs mean factor and offset: {1, -1} is i-1, so i = 4 copies
 * A[3] into A[4].
 */
#include "form.h"

namespace ExamA17_10 {

TForm1::TForm1()
    : LoopForm(onedim::Lesson::ExamA17_10, {.header = QStringLiteral("  for i := 1 to 10 do"),
                                            .body = QStringLiteral("    A[i] := A[i-1];"),
                                            .loop = {1, 10},
                                            .statement = {.to = {1, 0}, .from = {1, -1}}}) {}

}  // namespace ExamA17_10
