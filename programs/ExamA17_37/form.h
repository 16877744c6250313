#pragma once
// Exam task A17-37: a loop that moves A[0..9] one place up; A[9] goes to A[1] through k.
#include "loopform.h"

namespace ExamA17_37 {

class TForm1 : public onedim::LoopForm {
 public:
  TForm1();
};

}  // namespace ExamA17_37
