/*
 * Supplies SwapForm with a three-line exchange of mirrored elements.
 */
#include "form.h"

namespace ExamA17_56 {

// The full range meets each pair twice: i = 10 swaps A[10] with A[0] and i = 0 swaps them back, so
// the array ends as it began. At i = 5 both indexes coincide.
TForm1::TForm1()
    : SwapForm(onedim::Lesson::ExamA17_56, {.header = QStringLiteral("  for i := 10 downto 0  do"),
                                            .line13 = QStringLiteral("    k := A[i];"),
                                            .line14 = QStringLiteral("    A[i] := A[10-i];"),
                                            .line15 = QStringLiteral("    A[10-i] := k;"),
                                            .loop = {10, 0, true},
                                            .p = {1, 0},    // i
                                            .r = {-1, 10},  // 10 - i
                                            .last = onedim::Line15::StoresK}) {}

}  // namespace ExamA17_56
