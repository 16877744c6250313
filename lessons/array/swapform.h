#pragma once
// The swap lessons: one for loop on lines 11 to 16 whose begin ... end body moves
// values between two elements through k: line 13 reads A[p] into k, line 14 copies
// A[r] into A[p], line 15 either reads A[r] into k or stores k into A[r].
#include <QString>

#include "examform.h"

namespace onedim {

enum class Line15 {
  AssignsK,  // k := A[r]
  StoresK,   // A[r] := k
};

struct SwapLesson {
  // Listing lines 11, 13, 14 and 15 as they stand.
  QString header, line13, line14, line15;
  ForLoop loop;
  Index p, r;
  Line15 last;
};

class SwapForm : public ExamForm {
 public:
  SwapForm(Lesson lesson, const SwapLesson& swap);

 protected:
  void TransformStep() override;

 private:
  int32_t P() const { return swap_.p.of(x_i); }
  int32_t R() const { return swap_.r.of(x_i); }

  const SwapLesson swap_;
};

}  // namespace onedim
