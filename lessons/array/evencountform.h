#pragma once
// The even count: fill A[1..10] with random numbers 1..5, print them, count the even
// elements with a for loop and an if, print the count.
#include <QStringList>

#include "onedimform.h"

namespace onedim {

class EvenCountForm : public OneDimForm {
 public:
  explicit EvenCountForm(const QStringList& programText);

  void DoStep() override;
};

}  // namespace onedim
