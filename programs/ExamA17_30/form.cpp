/*
 * Sets up a true exchange: p is the element saved in k, r its partner, and StoresK writes k back
 * to r. At i = 3, A[3] and A[7] swap. Going past 5 would swap the pairs back.
 */
#include "form.h"

namespace ExamA17_30 {

TForm1::TForm1()
    : SwapForm(onedim::Lesson::ExamA17_30, {.header = QStringLiteral("  for i := 0 to 4  do"),
                                            .line13 = QStringLiteral("    k := A[i];"),
                                            .line14 = QStringLiteral("    A[i] := A[10-i];"),
                                            .line15 = QStringLiteral("    A[10-i] := k;"),
                                            .loop = {0, 4},
                                            .p = {1, 0},    // i
                                            .r = {-1, 10},  // 10 - i
                                            .last = onedim::Line15::StoresK}) {}

}  // namespace ExamA17_30
