/*
 * Describes a counting lesson over a 3 by 5 matrix as plain data. TForm1 hands the result of
 * Lesson to MatrixForm and adds no behaviour, so the listing is only text and must agree with the
 * settings below it.
 */
#include "form.h"

namespace MatrixEvenCount {
namespace {

// The number of even elements of the matrix.
matrix::MatrixLesson Lesson() {
  matrix::MatrixLesson l;
  l.caption = QStringLiteral("Обработка двумерных массивов. Кол-во четных.");
  l.taskText = QStringLiteral("Задание: определить количество четных элементов этого массива.");
  l.kLabel = QStringLiteral("K:");
  l.kLabelAt = {329, 206};
  l.kCellAt = {356, 186};
  l.programText = {
      QStringLiteral("program lab;"),
      QStringLiteral("var "),
      QStringLiteral("  i, j, k: integer;"),
      QStringLiteral("  A: array[1..3,1..5] of integer;"),
      QStringLiteral("begin"),
      QStringLiteral("  randomize;"),
      QStringLiteral("  for i := 1 to 3 do"),
      QStringLiteral("    for j := 1 to 5 do"),
      QStringLiteral("      A[i, j] := random(10)+1;"),
      QStringLiteral("  for i := 1 to 3 do"),
      QStringLiteral("  begin"),
      QStringLiteral("    for j := 1 to 5 do"),
      QStringLiteral("      write(A[i, j]:3);"),
      QStringLiteral("    writeln;"),
      QStringLiteral("  end;    "),
      QStringLiteral("  k := 0;"),
      QStringLiteral("  for i := 1 to 3 do"),
      QStringLiteral("    for j := 1 to 5 do"),
      QStringLiteral("      if A[i, j] mod 2 = 0 then  "),
      QStringLiteral("        inc(k);"),
      QStringLiteral("  writeln('Четных = ', k);"),
      QStringLiteral("end."),
  };
  // Same bound as random(10)+1 in the listing, whose elements run from 1 to 10.
  l.randomRange = 10;
  // Selects the walk that goes with the listing's mod 2 test: a row 3, 4, 7, 10, 1 adds 2 to k.
  l.walk = matrix::Walk::CountEven;
  l.resultText = QStringLiteral("Четных = ");
  return l;
}

}  // namespace

TForm1::TForm1() : MatrixForm(Lesson()) {}

}  // namespace MatrixEvenCount
