#pragma once
// Exam task A17-31: a loop that copies A[10-i] into A[i] for every i through k.
#include "swapform.h"

namespace ExamA17_31 {

class TForm1 : public onedim::SwapForm {
 public:
  TForm1();
};

}  // namespace ExamA17_31
