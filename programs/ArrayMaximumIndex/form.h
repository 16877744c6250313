/*
 * Steps through a search for the maximum's index, mirroring imax in liMax.
 */
#pragma once
#include "fixedform.h"

namespace ArrayMaximumIndex {

class TForm1 : public fixed::FixedForm {
 public:
  TForm1();
  void DoStep() override;

 private:
  int32_t imax = 0;
  shell::Cell* liMax = nullptr;
};

}  // namespace ArrayMaximumIndex
