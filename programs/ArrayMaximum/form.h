/*
 * Steps through a maximum search, mirroring max in the cell lMax.
 */
#pragma once
#include "fixedform.h"

namespace ArrayMaximum {

class TForm1 : public fixed::FixedForm {
 public:
  TForm1();
  void DoStep() override;

 private:
  int32_t max = 0;
  shell::Cell* lMax = nullptr;
};

}  // namespace ArrayMaximum
