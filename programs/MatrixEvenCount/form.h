/*
 * Binds the even-count lesson to MatrixForm; only the constructor is its own.
 */
#pragma once
#include "matrixform.h"

namespace MatrixEvenCount {

class TForm1 : public matrix::MatrixForm {
 public:
  TForm1();
};

}  // namespace MatrixEvenCount
