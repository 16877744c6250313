#pragma once
#include "fixedform.h"

namespace ArrayKeyboardInput {

class TForm1 : public fixed::FixedForm {
 public:
  TForm1();
  // Start leaves Pause as it is (disabled): a run begun by hand stays a run by hand.
  void bbStartClick() override;
  void DoStep() override;
};

}  // namespace ArrayKeyboardInput
