/*
 * Steps through an if-else that picks the smaller of two typed numbers. The constructor builds the
 * form from Lesson, fetches its cells by name and creates the input form. DoStep then runs states
 * 0 and 1 for input, 2 for the comparison, either 10 or 20 for the branch, and 60 for the output,
 * with the x_ fields carrying values from one state to the next.
 */
#include "form.h"

#include "arith.h"

namespace MinOfTwo {
namespace {

using shell::Cell;

scalar::ScalarLesson Lesson() {
  scalar::ScalarLesson l;
  l.caption = QStringLiteral("Условный оператор. Минимум из двух значений.");
  l.clientSize = {855, 541};
  l.taskText = QStringLiteral("Задание: определить минимум из двух значений.");
  l.listingWidth = 420;
  l.screenPanelHeight = 266;
  l.programText = {
      QStringLiteral("program lab;"),
      QStringLiteral("var "),
      QStringLiteral("  x,y: integer;"),
      QStringLiteral("  min: integer;"),
      QStringLiteral("begin"),
      QStringLiteral("  write('Введите x и y: ');"),
      QStringLiteral("  readln(x, y);"),
      QStringLiteral("  if x < y then"),
      QStringLiteral("    min := x"),
      QStringLiteral("  else "),
      QStringLiteral("    min := y;"),
      QStringLiteral("  writeln('Минимум = ', min);"),
      QStringLiteral("end."),
  };
  l.cells = {
      {QStringLiteral("z_x"), QStringLiteral("Label2"), QStringLiteral("X:"), {6, 37}, {6, 71}, {134, 81}, 40},
      {QStringLiteral("z_y"), QStringLiteral("Label1"), QStringLiteral("Y:"), {146, 37}, {146, 71}, {134, 81}, 40},
      {QStringLiteral("z_min"), QStringLiteral("Label5"), QStringLiteral("MIN:"), {286, 37}, {286, 72}, {134, 81}, 40},
  };
  return l;
}

}  // namespace

TForm1::TForm1() : ScalarForm(Lesson()) {
  z_x = cell(QStringLiteral("z_x"));
  z_y = cell(QStringLiteral("z_y"));
  z_min = cell(QStringLiteral("z_min"));
  // Created here, before state 1 can call exec on it.
  FormInputXY = new scalar::TFormInputXY(this);
}

void TForm1::DoStep() {
  using shell::MarkRead;
  using shell::UnMark;
  switch (NextStep) {
    case 0:
      SelectLine(6);
      output.Clear();
      output.Add(QStringLiteral("Введите x и y: "));
      Go(1);
      break;
    case 1:  // readln(x, y): waits in the input form; how it was closed does not matter
      SelectLine(7);
      FormInputXY->exec();
      x_x = FormInputXY->x;
      x_y = FormInputXY->y;
      shell::ShowValue(z_x, shell::IntToStr(x_x), true);
      shell::ShowValue(z_y, shell::IntToStr(x_y), true);
      output.Write(shell::IntToStr(x_x) + QLatin1Char(' ') + shell::IntToStr(x_y));
      Go(2);
      break;
    // The braces limit less to this case; without them the later labels would jump past its
    // initialisation, which C++ rejects.
    case 2: {
      SelectLine(8);
      MarkRead(z_x);
      MarkRead(z_y);
      const bool less = x_x < x_y;
      SetLineColor(8, less ? shell::clGreen : shell::clMaroon);
      SetLineColor(9, shell::clGreen);
      SetLineColor(10, shell::clMaroon);
      SetLineColor(11, shell::clMaroon);
      // Equal values take the else branch: 5 and 5 give min := y, which is 5.
      Go(less ? 10 : 20);
      break;
    }
    case 10:
      SelectLine(9);
      UnMark(z_y);
      MarkRead(z_x);
      Assign(x_min, z_min, x_x);
      Go(60);
      break;
    case 20:
      SelectLine(11);
      // State 2 marked both cells; the one that is copied stays marked.
      UnMark(z_x);
      MarkRead(z_y);
      Assign(x_min, z_min, x_y);
      Go(60);
      break;
    case 60:
      SelectLine(12);
      CodeColor({});  // every line black
      output.Add(QStringLiteral("Минимум = ") + shell::IntToStr(x_min));
      Go(70);
      break;
    case 70: bbStopClick(); break;
    default: break;
  }
}

}  // namespace MinOfTwo
