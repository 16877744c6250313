#pragma once
// Exam task A17-30: a loop that exchanges A[i] and A[10-i] for i from 0 to 4.
#include "swapform.h"

namespace ExamA17_30 {

class TForm1 : public onedim::SwapForm {
 public:
  TForm1();
};

}  // namespace ExamA17_30
