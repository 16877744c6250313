/*
 * Steps through a loop that moves elements by way of k, one state for each body line. Both element
 * indices are computed afresh from i in each state, so i must not change before state 90.
 */
#include "swapform.h"

namespace onedim {

SwapForm::SwapForm(Lesson lesson, const SwapLesson& swap)
    : ExamForm(lesson, {swap.header, QStringLiteral("  begin"), swap.line13, swap.line14, swap.line15,
                        QStringLiteral("  end;")}),
      swap_(swap) {}

void SwapForm::TransformStep() {
  switch (NextStep) {
    case 70:
      SelectLine(11);
      SetI(swap_.loop.first);
      CodeColor({{11, 16}});
      Go(80);
      break;
    case 80:
      SelectLine(13);
      shell::UnMark(z_i);
      SetK(Element(P()));
      UnMarkZA();
      MarkReadZA({P()});
      Go(83);
      break;
    case 83:
      SelectLine(14);
      // k already holds the old A[p], which is overwritten here.
      StoreA(P(), Element(R()));
      MarkReadZA({R()});
      shell::UnMark(z_k);
      Go(85);
      break;
    case 85:
      SelectLine(15);
      if (swap_.last == Line15::AssignsK) {
        SetK(Element(R()));
        UnMarkZA();
        MarkReadZA({R()});
      } else {
        // With A[p] = 2 and A[r] = 7, k took 2, A[p] became 7, and A[r] now gets 2.
        StoreA(R(), x_k);
        shell::MarkRead(z_k);
      }
      Go(90);
      break;
    case 90: {
      SelectLine(11);
      const bool done = NextI(swap_.loop);
      shell::UnMark(z_k);
      Go(done ? 100 : 80);
      break;
    }
  }
}

}  // namespace onedim
