/*
 * Binds the maximum-search lesson to MatrixForm; only the constructor is its own.
 */
#pragma once
#include "matrixform.h"

namespace MatrixExtremum {

class TForm1 : public matrix::MatrixForm {
 public:
  TForm1();
};

}  // namespace MatrixExtremum
