#pragma once
#include "scalarform.h"

namespace FactorialFor {

// A counting loop: n! as the product of 2..n.
class TForm1 : public scalar::ScalarForm {
 public:
  TForm1();

  int32_t x_i = 0;
  int32_t x_n = 0;
  int32_t x_f = 0;
  shell::Cell* z_i = nullptr;
  shell::Cell* z_n = nullptr;
  shell::Cell* z_f = nullptr;

  void DoStep() override;
};

}  // namespace FactorialFor
