#pragma once
#include "scalarform.h"

namespace TabulateFunction {

// A loop with a condition on a real variable: the table of y = x^2 + 1 for x from -5
// to 5 in steps of 0.5.
class TForm1 : public scalar::ScalarForm {
 public:
  TForm1();

  double x_x = 0;
  double x_y = 0;
  shell::Cell* z_x = nullptr;
  shell::Cell* z_y = nullptr;

  void DoStep() override;

 private:
  // var := value, shown written in its cell.
  static void Assign(double& var, shell::Cell* cell, double value);
};

}  // namespace TabulateFunction
