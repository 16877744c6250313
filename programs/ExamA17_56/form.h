#pragma once
// Exam task A17-56: a loop that exchanges A[i] and A[10-i] for i from 10 down to 0.
#include "swapform.h"

namespace ExamA17_56 {

class TForm1 : public onedim::SwapForm {
 public:
  TForm1();
};

}  // namespace ExamA17_56
