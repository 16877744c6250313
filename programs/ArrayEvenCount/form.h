#pragma once
// The count of the even elements of A[1..10], filled with random numbers 1..5.
#include "evencountform.h"

namespace ArrayEvenCount {

class TForm1 : public onedim::EvenCountForm {
 public:
  TForm1();
};

}  // namespace ArrayEvenCount
