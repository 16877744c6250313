/*
 * Declares a form that adds only a final step to fill-and-print.
 */
#pragma once
#include "fixedform.h"

namespace ArrayRandomFill {

class TForm1 : public fixed::FixedForm {
 public:
  TForm1();
  void DoStep() override;
};

}  // namespace ArrayRandomFill
