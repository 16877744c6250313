/*
 * Declares the sort's stepping form; y, temp and imin are fields so that they persist between
 * DoStep calls.
 */
#pragma once
#include "fixedform.h"

namespace SelectionSort {

class TForm1 : public fixed::FixedForm {
 public:
  TForm1();
  void DoStep() override;

 private:
  int32_t y = 0;
  int32_t temp = 0;
  int32_t imin = 0;
  shell::Cell* yy = nullptr;
  shell::Cell* lTemp = nullptr;
  shell::Cell* lIMin = nullptr;
};

}  // namespace SelectionSort
