/*
 * Sets up a loop with two copies per pass, run in order. At i = 3, A[7] takes A[3], so the copy
 * back changes nothing; from i = 6 on, both elements are already equal.
 */
#include "form.h"

namespace ExamA17_15 {

TForm1::TForm1()
    : PairLoopForm(onedim::Lesson::ExamA17_15, {.header = QStringLiteral("  for i := 0 to 10 do"),
                                                .first = QStringLiteral("    A[10-i]:=A[i];"),
                                                .second = QStringLiteral("    A[i]:=A[10-i]; "),
                                                .last = 10,
                                                .firstCopy = {.to = {-1, 10}, .from = {1, 0}},
                                                .secondCopy = {.to = {1, 0}, .from = {-1, 10}}}) {}

}  // namespace ExamA17_15
