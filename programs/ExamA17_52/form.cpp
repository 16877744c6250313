/*
 * Supplies PairLoopForm with two statements that share one loop over i.
 */
#include "form.h"

namespace ExamA17_52 {

// At i = 4 the writes hit A[6] and A[4]; A[5] is read but never written, and A[i+1] is still
// unchanged when read.
TForm1::TForm1()
    : PairLoopForm(onedim::Lesson::ExamA17_52,
                   {.header = QStringLiteral("  for i := 0 to 4 do"),
                    .first = QStringLiteral("    A[10-i] := 2 * A[10-i];"),
                    .second = QStringLiteral("    A[i] := A[i+1] + 4; "),
                    .last = 4,
                    // the doubled element is shown written only
                    .firstCopy = {.to = {-1, 10}, .from = {-1, 10}, .times = 2, .marksRead = false},
                    .secondCopy = {.to = {1, 0}, .from = {1, 1}, .add = 4}}) {}

}  // namespace ExamA17_52
