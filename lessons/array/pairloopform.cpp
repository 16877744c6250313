#include "pairloopform.h"

namespace onedim {

PairLoopForm::PairLoopForm(Lesson lesson, const PairLoopLesson& pair)
    : ExamForm(lesson, {pair.header, QStringLiteral("  begin"), pair.first, pair.second, QStringLiteral("  end;")}),
      pair_(pair),
      loop_{0, pair.last} {}

void PairLoopForm::TransformStep() {
  switch (NextStep) {
    case 70:
      SelectLine(11);
      SetI(loop_.first);
      CodeColor({{11, 15}});
      Go(80);
      break;
    case 80:
      SelectLine(13);
      shell::UnMark(z_i);
      Assign(pair_.firstCopy);
      Go(85);
      break;
    case 85:
      SelectLine(14);
      // Works on the array as the first assignment left it, so the order of states 80 and 85
      // affects the result.
      Assign(pair_.secondCopy);
      Go(90);
      break;
    case 90:
      SelectLine(11);
      Go(NextI(loop_) ? 100 : 80);
      break;
  }
}

}  // namespace onedim
