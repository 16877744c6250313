#pragma once
// Exam task A17-54: odd numbers from A[0] := 1, then A[10-i] := A[i] - 1 for i from 0 to 5.
#include "loopform.h"

namespace ExamA17_54 {

class TForm1 : public onedim::LoopForm {
 public:
  TForm1();
};

}  // namespace ExamA17_54
