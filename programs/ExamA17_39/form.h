#pragma once
// Exam task A17-39: a loop that moves A[0..8] one place up; A[9] goes to A[0] through k.
#include "loopform.h"

namespace ExamA17_39 {

class TForm1 : public onedim::LoopForm {
 public:
  TForm1();
};

}  // namespace ExamA17_39
