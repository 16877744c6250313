#pragma once
// Exam task A17-52: a loop that doubles A[10-i] and sets A[i] to A[i+1] + 4, i from 0 to 4.
#include "pairloopform.h"

namespace ExamA17_52 {

class TForm1 : public onedim::PairLoopForm {
 public:
  TForm1();
};

}  // namespace ExamA17_52
