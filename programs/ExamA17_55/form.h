#pragma once
// Exam task A17-55: a loop that moves A[1..10] one place down; A[0] goes to the end through t.
#include "loopform.h"

namespace ExamA17_55 {

class TForm1 : public onedim::LoopForm {
 public:
  TForm1();
};

}  // namespace ExamA17_55
