/*
 * Sets up an exchange of neighbours, with a factor of 2 in both index pairs. At i = 3, A[6] and
 * A[7] swap through k. The last pass, i = 4, reaches A[8] and A[9], so no pair overlaps another.
 */
#include "form.h"

namespace ExamA17_35 {

TForm1::TForm1()
    : SwapForm(onedim::Lesson::ExamA17_35, {.header = QStringLiteral("  for i := 0 to 4  do"),
                                            .line13 = QStringLiteral("    k := A[2*i];"),
                                            .line14 = QStringLiteral("    A[2*i] := A[2*i+1]; "),
                                            .line15 = QStringLiteral("    A[2*i+1] := k; "),
                                            .loop = {0, 4},
                                            .p = {2, 0},  // 2 * i
                                            .r = {2, 1},  // 2 * i + 1
                                            .last = onedim::Line15::StoresK}) {}

}  // namespace ExamA17_35
