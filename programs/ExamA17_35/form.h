#pragma once
// Exam task A17-35: a loop that exchanges A[2i] and A[2i+1] for i from 0 to 4.
#include "swapform.h"

namespace ExamA17_35 {

class TForm1 : public onedim::SwapForm {
 public:
  TForm1();
};

}  // namespace ExamA17_35
