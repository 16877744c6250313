#pragma once
// Exam task A17-11: a loop down from 10 that copies A[10-i] into A[i].
#include "loopform.h"

namespace ExamA17_11 {

class TForm1 : public onedim::LoopForm {
 public:
  TForm1();
};

}  // namespace ExamA17_11
