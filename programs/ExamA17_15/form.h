#pragma once
// Exam task A17-15: a loop that copies A[i] into A[10-i] and back, i from 0 to 10.
#include "pairloopform.h"

namespace ExamA17_15 {

class TForm1 : public onedim::PairLoopForm {
 public:
  TForm1();
};

}  // namespace ExamA17_15
