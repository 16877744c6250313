#include "loopform.h"

namespace onedim {
namespace {

QStringList transformingLines(const LoopLesson& l) {
  QStringList lines;
  if (l.save) lines << l.save->line;
  lines << l.header << l.body;
  if (l.store) lines << l.store->line;
  return lines;
}

}  // namespace

LoopForm::LoopForm(Lesson lesson, const LoopLesson& loop)
    : ExamForm(lesson, transformingLines(loop)), loop_(loop), L(TransformLine() + (loop.save ? 1 : 0)) {}

void LoopForm::TransformStep() {
  switch (NextStep) {
    case 65:
      if (!loop_.save) break;  // a state of the lessons that save an element only
      SelectLine(L - 1);
      CodeColor({});
      SetK(Element(loop_.save->index));
      UnMarkZA();
      MarkReadZA({loop_.save->index});
      Go(70);
      break;
    case 70:
      SelectLine(L);
      if (loop_.save && z_k) shell::UnMark(z_k);
      if (loop_.unmarkAtLoopStart) UnMarkZA();
      SetI(loop_.loop.first);
      CodeColor({L, L + 1});
      Go(80);
      break;
    case 80:
      SelectLine(L + 1);
      shell::UnMark(z_i);
      Assign(loop_.statement);
      Go(90);
      break;
    case 90:
      SelectLine(L);
      Go(NextI(loop_.loop) ? (loop_.store ? 95 : 100) : 80);
      break;
    case 95:
      if (!loop_.store) break;  // a state of the lessons with a statement after the loop
      SelectLine(L + 2);
      // The four calls act on different controls: the listing, z_i, z_k, the array.
      CodeColor({});
      shell::UnMark(z_i);
      if (loop_.store->storesK && z_k) shell::MarkRead(z_k);
      StoreA(loop_.store->index, loop_.store->storesK ? x_k : loop_.store->value);
      Go(100);
      break;
  }
}

}  // namespace onedim
