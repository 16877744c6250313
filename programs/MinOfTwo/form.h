#pragma once
#include "inputxy.h"
#include "scalarform.h"

namespace MinOfTwo {

// The conditional statement: the smaller of two numbers typed into the input form.
class TForm1 : public scalar::ScalarForm {
 public:
  TForm1();

  int32_t x_x = 0;
  int32_t x_y = 0;
  int32_t x_min = 0;
  shell::Cell* z_x = nullptr;
  shell::Cell* z_y = nullptr;
  shell::Cell* z_min = nullptr;

  // Hidden until the input step shows it modally; lives as long as the window.
  scalar::TFormInputXY* FormInputXY = nullptr;

  void DoStep() override;
};

}  // namespace MinOfTwo
