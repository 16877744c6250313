#pragma once
// Exam task A17-13: a loop that moves A[1..10] one place down, then A[10] := 10.
#include "loopform.h"

namespace ExamA17_13 {

class TForm1 : public onedim::LoopForm {
 public:
  TForm1();
};

}  // namespace ExamA17_13
