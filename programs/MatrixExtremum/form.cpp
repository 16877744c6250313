/*
 * Describes a maximum search over a 3 by 5 matrix as data for MatrixForm, which TForm1 extends
 * with a constructor only. The listing is shown text, so its range, comparison and output label
 * have to agree with the fields set after it.
 */
#include "form.h"

namespace MatrixExtremum {
namespace {

// The largest element of the matrix: an element replaces max only when it is
// strictly greater.
matrix::MatrixLesson Lesson() {
  matrix::MatrixLesson l;
  l.caption = QStringLiteral("Обработка двумерных массивов. Поиск максимального значения.");
  l.taskText = QStringLiteral("Задание: определить максимальное значение.");
  // The k label and cell stand for max in this lesson.
  l.kLabel = QStringLiteral("max:");
  l.kLabelAt = {385, 200};
  l.kCellAt = {449, 180};
  l.programText = {
      QStringLiteral("program lab;"),
      QStringLiteral("var "),
      QStringLiteral("  i, j, max: integer;"),
      QStringLiteral("  A: array[1..3,1..5] of integer;"),
      QStringLiteral("begin"),
      QStringLiteral("  randomize;"),
      QStringLiteral("  for i := 1 to 3 do"),
      QStringLiteral("    for j := 1 to 5 do"),
      QStringLiteral("      A[i, j] := random(100)+1;"),
      QStringLiteral("  for i := 1 to 3 do"),
      QStringLiteral("  begin"),
      QStringLiteral("    for j := 1 to 5 do"),
      QStringLiteral("      write(A[i, j]:3);"),
      QStringLiteral("    writeln;"),
      QStringLiteral("  end;    "),
      QStringLiteral("  max := A[1,1];"),
      QStringLiteral("  for i := 1 to 3 do"),
      QStringLiteral("    for j := 1 to 5 do"),
      QStringLiteral("      if A[i, j] > max then  "),
      QStringLiteral("       max := A[i, j];"),
      QStringLiteral("  writeln('Max = ', max);"),
      QStringLiteral("end."),
  };
  l.randomRange = 100;
  // The search starts from A[1,1], so visiting that element first changes nothing; for 40, 75, 75,
  // 12 max goes from 40 to 75 and the second 75 leaves it.
  l.walk = matrix::Walk::Maximum;
  l.resultText = QStringLiteral("Max = ");
  return l;
}

}  // namespace

TForm1::TForm1() : MatrixForm(Lesson()) {}

}  // namespace MatrixExtremum
