#pragma once
// Exam task A17-32: a loop that mirrors A[0..4] onto A[10..6] through k.
#include "swapform.h"

namespace ExamA17_32 {

class TForm1 : public onedim::SwapForm {
 public:
  TForm1();
};

}  // namespace ExamA17_32
