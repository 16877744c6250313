#pragma once
// Exam task A17-40: a loop down from 10 that copies A[i] into A[i-1]: A[10] reaches every element.
#include "loopform.h"

namespace ExamA17_40 {

class TForm1 : public onedim::LoopForm {
 public:
  TForm1();
};

}  // namespace ExamA17_40
