#pragma once
// The exam tracing lessons: fill A[0..10] in a loop, print it, writeln, transform the
// array, print it again. The frame steps (fill, first output, writeln, second output,
// end) are the same in all fifteen; a lesson brings its listing lines between the
// writeln and the second output loop and the steps that run them.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "onedimform.h"

namespace onedim {

// An array index computed from i: times * i + plus (i, 10 - i, 2 * i + 1, ...).
struct Index {
  int32_t times = 1;
  int32_t plus = 0;
  int32_t of(int32_t i) const;
};

// A Pascal for loop over i: first, last, and whether it counts down.
struct ForLoop {
  int32_t first = 0;
  int32_t last = 0;
  bool downto = false;
  int32_t next(int32_t i) const;
  // i has passed the bound: the loop is over.
  bool passed(int32_t i) const;
};

// An array assignment A[to] := times * A[from] + add, both indices computed from i;
// the value comes from the elements as they were before the assignment.
struct ElementCopy {
  Index to;
  Index from;
  int32_t times = 1;
  int32_t add = 0;
  bool marksRead = true;  // the step shows A[from] as read
};

enum class FillFrom {
  Index,            // A[t] := i + add
  PreviousElement,  // A[t] := A[i - 1] + add
};

struct ExamFrame {
  Lesson lesson;
  QString fillStatement;  // the body of the fill loop as the listing shows it
  Index fillTarget;
  FillFrom fillFrom = FillFrom::Index;
  int32_t fillAdd = 0;
  // The program starts with A[0] := 1 and fills from i = 1; every later frame line is
  // one further down.
  bool seedsA0 = false;
  int32_t firstTransformState = 70;
  // The start of the second output loop first returns z_k and the array cells to idle.
  bool unmarkBeforeSecondOutput = false;
};

class ExamForm : public OneDimForm {
 public:
  // The program text is the frame's lines around the lesson's transforming lines.
  ExamForm(Lesson lesson, const QStringList& transformingLines);

  void DoStep() override;

 protected:
  // The lesson's transforming cases (from the frame's writeln case on; the last of
  // them goes to 100). A state without a case does nothing.
  virtual void TransformStep() = 0;

  // The first listing line after the writeln: 11, or 12 after the seeded fill.
  int TransformLine() const { return frame.seedsA0 ? 12 : 11; }
  // The assignment shown: A[to] written, then A[from] read where the copy marks it.
  void Assign(const ElementCopy& copy);
  // The increment of a for loop: no array cell marked, the next i shown written;
  // true when i has passed the bound.
  bool NextI(const ForLoop& loop);

  const ExamFrame& frame;

 private:
  int32_t FillValue() const;

  const int Q;  // the header of the second output loop
};

}  // namespace onedim
