#pragma once
#include "scalarform.h"

namespace FactorialWhile {

// A loop with a condition: n! by multiplying f by n while counting n down.
class TForm1 : public scalar::ScalarForm {
 public:
  TForm1();

  int32_t x_n = 0;
  int32_t x_f = 0;
  shell::Cell* z_n = nullptr;
  shell::Cell* z_f = nullptr;

  void DoStep() override;
};

}  // namespace FactorialWhile
