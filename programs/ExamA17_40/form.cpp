/*
 * Supplies LoopForm with a descending copy.
 */
#include "form.h"

namespace ExamA17_40 {

// i = 10 sets A[9] from A[10], then i = 9 reads that new A[9], and so on to A[0].
TForm1::TForm1()
    : LoopForm(onedim::Lesson::ExamA17_40, {.header = QStringLiteral("  for i := 10 downto 1 do"),
                                            .body = QStringLiteral("    A[i-1] := A[i];"),
                                            .loop = {10, 1, true},
                                            .statement = {.to = {1, -1}, .from = {1, 0}}}) {}

}  // namespace ExamA17_40
