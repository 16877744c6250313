/*
 * Sets up a shift followed by one store. Going up, each element is read before it is overwritten:
 * i = 1 moves A[1] to A[0], then i = 2 refills A[1].
 */
#include "form.h"

namespace ExamA17_13 {

TForm1::TForm1()
    : LoopForm(onedim::Lesson::ExamA17_13,
               {.header = QStringLiteral("  for i := 1 to 10 do"),
                .body = QStringLiteral("    A[i-1] := A[i];"),
                .loop = {1, 10},
                .statement = {.to = {1, -1}, .from = {1, 0}},  // A[i-1] := A[i]
                .store = onedim::StoreAfterLoop{
                    .line = QStringLiteral("  A[10] := 10;"), .index = 10, .storesK = false, .value = 10}}) {}

}  // namespace ExamA17_13
