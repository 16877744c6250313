#pragma once
// The matrix lessons: a Pascal program that fills a 3 x 5 matrix with random numbers,
// prints it row by row and walks it once more to compute one result. Both lessons
// share the window, the cells and one step engine; a lesson is its values.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "lessonform.h"

namespace matrix {

inline constexpr int kRows = 3;
inline constexpr int kCols = 5;

// What the walk over the matrix computes in x_k.
enum class Walk {
  Maximum,    // x_k := A[1, 1]; a strictly greater element replaces it
  CountEven,  // x_k := 0; each even element adds one
};

struct MatrixLesson {
  // The window.
  QString caption;
  QString taskText;
  QString kLabel;  // the caption of z_k's label (Label6)
  QPoint kLabelAt;
  QPoint kCellAt;
  QStringList programText;
  // The program.
  int32_t randomRange = 100;  // elements are Random(randomRange) + 1
  Walk walk = Walk::Maximum;
  QString resultText;  // printed before x_k by the last writeln
};

// The matrix window on the common lesson window.
shell::WindowDescription MatrixWindow(const MatrixLesson& lesson);

class MatrixForm : public shell::LessonForm {
 public:
  explicit MatrixForm(const MatrixLesson& lesson);

  int32_t x_i = 0;
  int32_t x_j = 0;
  int32_t x_k = 0;
  // A[r - 1][c - 1] is the Pascal A[r, c].
  std::array<std::array<int32_t, kCols>, kRows> A{};
  std::array<std::array<shell::Cell*, kCols>, kRows> ZA{};

  shell::Cell* z_i = nullptr;
  shell::Cell* z_j = nullptr;
  shell::Cell* z_k = nullptr;

  void UnMarkZA();
  void MarkReadAt(int Row, int Col);
  void MarkWriteAt(int Row, int Col);
  // A pair outside 1..3 x 1..5 colours nothing.
  void ColorAt(int Row, int Col, const shell::TColor& Fill);
  void SetA(int32_t Value, int Row, int Col, bool Mark);

  void DoStep() override;
  // Stop is the common frame: z_i, z_j, z_k and za11..za35 are this window's cells
  // in that order.

 protected:
  void FormCreate();

 private:
  // A[Row, Col]; 0 for a pair outside the matrix.
  int32_t Element(int Row, int Col) const;
  void SetI(int32_t v);
  void SetJ(int32_t v);
  void SetK(int32_t v);

  const MatrixLesson lesson_;
};

}  // namespace matrix
