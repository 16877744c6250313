/*
 * Steps through a while loop that prints a table of y = x^2 + 1. After the heading and x := -5,
 * DoStep cycles through states 30 (test), 10 (compute), 15 (print) and 20 (advance) until x passes
 * 5. Lesson supplies the listing and cells, and x_x and x_y keep the values between states.
 */
#include "form.h"

namespace TabulateFunction {
namespace {

scalar::ScalarLesson Lesson() {
  scalar::ScalarLesson l;
  l.caption = QStringLiteral("Циклы с условием. Табуляция функции.");
  l.clientSize = {819, 541};
  l.taskText = QStringLiteral("Задание:  протабулировать функцию y=x^2 + 1 на промежутке -5<=x<=5 с шагом 0,5.");
  l.listingWidth = 385;
  l.screenPanelHeight = 266;
  l.programText = {
      QStringLiteral("program lab;"),
      QStringLiteral("var "),
      QStringLiteral("  x, y: real;"),
      QStringLiteral("begin"),
      QStringLiteral("  writeln('      x      y');"),
      QStringLiteral("  x := -5;"),
      QStringLiteral("  while x <= 5 do"),
      QStringLiteral("  begin"),
      QStringLiteral("    y := SQR(x) + 1;"),
      QStringLiteral("    writeln(x:7:1, y:7:1);"),
      QStringLiteral("    x := x + 0.5;"),
      QStringLiteral("  end;"),
      QStringLiteral("end."),
  };
  l.cells = {
      {QStringLiteral("z_x"), QStringLiteral("Label2"), QStringLiteral("X:"), {83, 37}, {78, 71}, {134, 81}, 40},
      {QStringLiteral("z_y"), QStringLiteral("Label1"), QStringLiteral("Y:"), {217, 37}, {218, 72}, {134, 81}, 40},
  };
  return l;
}

}  // namespace

TForm1::TForm1() : ScalarForm(Lesson()) {
  z_x = cell(QStringLiteral("z_x"));
  z_y = cell(QStringLiteral("z_y"));
}

void TForm1::Assign(double& var, shell::Cell* cell, double value) {
  var = value;
  shell::ShowValue(cell, scalar::RealToStr(value), true);
}

void TForm1::DoStep() {
  using shell::MarkRead;
  using shell::UnMark;
  switch (NextStep) {
    case 0:
      SelectLine(5);
      output.Clear();
      output.Add(QStringLiteral("      x      y"));
      Go(5);
      break;
    case 5:
      SelectLine(6);
      Assign(x_x, z_x, -5.0);
      Go(30);
      break;
    case 10:
      SelectLine(9);
      // For x = -5 this gives 26, the y of the first row.
      Assign(x_y, z_y, x_x * x_x + 1.0);
      MarkRead(z_x);
      Go(15);
      break;
    case 15:
      SelectLine(10);
      // Printed before x advances, so the row pairs each y with the x it came from.
      output.Add(scalar::FormatReal(x_x, 7, 1) + scalar::FormatReal(x_y, 7, 1));
      MarkRead(z_x);
      MarkRead(z_y);
      Go(20);
      break;
    case 20:
      SelectLine(11);
      // Multiples of 0.5 in this range are exact in binary, so x lands on 5 exactly and its row is
      // printed: 21 rows in all.
      Assign(x_x, z_x, x_x + 0.5);
      UnMark(z_y);
      Go(30);
      break;
    case 30:  // while x <= 5 do
      SelectLine(7);
      CodeColor({{7, 12}});
      UnMark(z_y);
      MarkRead(z_x);
      // The listing's x <= 5 turned round: x = 5 still enters the body, 5.5 leaves.
      Go(x_x > 5.0 ? 70 : 10);
      break;
    case 70: bbStopClick(); break;
    default: break;
  }
}

}  // namespace TabulateFunction
