/*
 * Sets up a mirroring loop that loses values: AssignsK makes the third line overwrite k instead of
 * an element. At i = 2, A[2] takes A[8] and its old value is gone; i = 8 then copies the same
 * value back.
 */
#include "form.h"

namespace ExamA17_31 {

TForm1::TForm1()
    : SwapForm(onedim::Lesson::ExamA17_31, {.header = QStringLiteral("  for i := 0 to 10  do"),
                                            .line13 = QStringLiteral("    k := A[i];"),
                                            .line14 = QStringLiteral("    A[i] := A[10-i];"),
                                            .line15 = QStringLiteral("    k := A[10-i];"),
                                            .loop = {0, 10},
                                            .p = {1, 0},    // i
                                            .r = {-1, 10},  // 10 - i
                                            .last = onedim::Line15::AssignsK}) {}

}  // namespace ExamA17_31
