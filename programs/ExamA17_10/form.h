#pragma once
// Exam task A17-10: a loop up from 1 that copies A[i-1] into A[i]: A[0] reaches every element.
#include "loopform.h"

namespace ExamA17_10 {

class TForm1 : public onedim::LoopForm {
 public:
  TForm1();
};

}  // namespace ExamA17_10
