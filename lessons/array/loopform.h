#pragma once
// The lessons whose transforming part is a for loop with a single assignment in its
// body, on the line after the header. The shift lessons save one element in k on the
// line before the loop and store k into one element on the line after it; one lesson
// assigns a constant after its loop.
#include <QString>
#include <optional>

#include "examform.h"

namespace onedim {

// k := A[index], the line before the loop header.
struct SaveElement {
  QString line;
  int32_t index = 0;
};

// A[index] := k, or A[index] := value in a lesson without k; the line after the loop.
struct StoreAfterLoop {
  QString line;
  int32_t index = 0;
  bool storesK = true;
  int32_t value = 0;  // without k
};

struct LoopLesson {
  std::optional<SaveElement> save{};
  // The loop header and its body as the listing shows them.
  QString header, body;
  ForLoop loop;
  ElementCopy statement;
  // The loop start returns the array cells to idle (clearing the saved cell's mark).
  bool unmarkAtLoopStart = false;
  std::optional<StoreAfterLoop> store{};
};

class LoopForm : public ExamForm {
 public:
  LoopForm(Lesson lesson, const LoopLesson& loop);

 protected:
  void TransformStep() override;

 private:
  const LoopLesson loop_;
  const int L;  // the loop header's line
};

}  // namespace onedim
