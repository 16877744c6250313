/*
 * Sets up a one-way copy, with p as the upper index and r as the lower. At i = 1, k saves A[9],
 * A[9] takes A[1], then k is overwritten with A[1], so the old A[9] is lost.
 */
#include "form.h"

namespace ExamA17_32 {

TForm1::TForm1()
    : SwapForm(onedim::Lesson::ExamA17_32, {.header = QStringLiteral("  for i := 0 to 4  do"),
                                            .line13 = QStringLiteral("    k := A[10-i];"),
                                            .line14 = QStringLiteral("    A[10-i] := A[i]; "),
                                            .line15 = QStringLiteral("    k := A[i]; "),
                                            .loop = {0, 4},
                                            .p = {-1, 10},  // 10 - i
                                            .r = {1, 0},    // i
                                            .last = onedim::Line15::AssignsK}) {}

}  // namespace ExamA17_32
