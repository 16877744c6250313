#pragma once
// The lessons whose transforming part is a for loop over i from 0 with a begin ... end
// body of two assignments: line 13 assigns A[10-i], line 14 assigns A[i].
#include <QString>

#include "examform.h"

namespace onedim {

struct PairLoopLesson {
  // Listing lines 11, 13 and 14 as they stand.
  QString header, first, second;
  int32_t last = 0;  // the loop runs i = 0 to last
  ElementCopy firstCopy, secondCopy;
};

class PairLoopForm : public ExamForm {
 public:
  PairLoopForm(Lesson lesson, const PairLoopLesson& pair);

 protected:
  void TransformStep() override;

 private:
  const PairLoopLesson pair_;
  const ForLoop loop_;
};

}  // namespace onedim
