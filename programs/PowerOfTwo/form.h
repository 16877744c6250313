#pragma once
#include "scalarform.h"

namespace PowerOfTwo {

// Counting loops: 2 to the power N, once with a one-statement body, once with a
// begin-end body that prints every power.
class TForm1 : public scalar::ScalarForm {
 public:
  TForm1();

  int32_t x_i = 0;
  int32_t x_n = 0;
  int32_t x_x = 0;
  shell::Cell* z_i = nullptr;
  shell::Cell* z_n = nullptr;
  shell::Cell* z_x = nullptr;

  void DoStep() override;
};

}  // namespace PowerOfTwo
