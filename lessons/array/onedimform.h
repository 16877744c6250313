#pragma once
// The one-dimensional array lessons: a Pascal program on A[0..10] (A[1..10] in the
// even count) traced step by step. All sixteen share one memory area (a row of array
// cells, i and, in most, a second scalar), one set-up, the array-cell colouring and
// the Stop handler; a lesson's window is its row of the window table.
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "lessonform.h"
#include "lineset.h"

namespace onedim {

// The lessons, in the order of the window table.
enum class Lesson {
  ExamA17_32,
  ExamA17_55,
  ExamA17_31,
  ExamA17_56,
  ExamA17_30,
  ExamA17_37,
  ExamA17_39,
  ExamA17_35,
  ExamA17_11,
  ExamA17_54,
  ArrayEvenCount,
  ExamA17_52,
  ExamA17_15,
  ExamA17_13,
  ExamA17_40,
  ExamA17_10,
};

enum class Layout {
  WithK,      // A[0..10], i and k
  WithoutK,   // A[0..10] and i
  EvenCount,  // A[1..10], i and k
};

// The second scalar of the layouts with k: its Pascal name and its cell's label.
struct KVariable {
  QString name;  // "k" or "t"
  QString label;
  int labelWidth = 26;
};

struct WindowRow {
  Lesson lesson;
  QString caption;
  QSize clientSize;
  Layout layout;
  KVariable k;  // empty name without k
  shell::qq tint;
};

const WindowRow& WindowOf(Lesson lesson);

// The lesson's window on the common lesson window.
shell::WindowDescription OneDimWindow(const WindowRow& row, const QStringList& programText);

inline constexpr int kLastIndex = 10;

class OneDimForm : public shell::LessonForm {
 public:
  OneDimForm(Lesson lesson, const QStringList& programText);

  int32_t x_i = 0;
  int32_t x_k = 0;  // shown only where the window has z_k
  // A[j] is the Pascal A[j]; the even count leaves A[0] unused.
  std::array<int32_t, kLastIndex + 1> A{};
  // ZA[j] is the cell of A[j]; null for an index outside the lesson's range.
  std::array<shell::Cell*, kLastIndex + 1> ZA{};

  shell::Cell* z_i = nullptr;
  shell::Cell* z_k = nullptr;  // null in the layout without k

  // The first index of A: 0, or 1 in the even count.
  int32_t Low() const { return low_; }
  bool InRange(int32_t j) const { return j >= low_ && j <= kLastIndex; }

  void UnMarkZA();
  // Members of q outside the lesson's range are ignored.
  void ColorZA(const shell::qq& q, const shell::TColor& Fill);
  void MarkReadZA(const shell::qq& q);
  void MarkWriteZA(const shell::qq& q);

  // Stop is the common frame: z_i (and z_k) are the scalar cells, ZA the array cells.

 protected:
  // i := v, k := v: the value stored and shown written.
  void SetI(int32_t v);
  void SetK(int32_t v);
  // A[j] := v: the cell shows v and is the one written cell. An index outside the
  // range changes nothing.
  void StoreA(int32_t j, int32_t v);
  // A[j]; 0 for an index outside the range.
  int32_t Element(int32_t j) const;

  // The body of an output loop: A[i] read and written to the screen with "%3d".
  void WriteElement();
  // The increment of an upward loop over i: no array cell marked, i := i + 1 shown.
  void IncrementI();

  const WindowRow& row;

 private:
  void FormCreate();

  int32_t low_ = 0;
};

}  // namespace onedim
