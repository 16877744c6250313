/*
 * Sets up a downward loop, chosen by the true in its bounds. At i = 4 it reads A[6], which i = 6
 * has already overwritten.
 */
#include "form.h"

namespace ExamA17_11 {

TForm1::TForm1()
    : LoopForm(onedim::Lesson::ExamA17_11, {.header = QStringLiteral("  for i := 10 downto 0 do"),
                                            .body = QStringLiteral("    A[i] := A[10-i];"),
                                            .loop = {10, 0, true},
                                            .statement = {.to = {1, 0}, .from = {-1, 10}}}) {}

}  // namespace ExamA17_11
