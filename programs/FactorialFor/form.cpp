/*
 * Steps through a Pascal factorial program, one state of DoStep at a time. Lesson describes the
 * window, the listing and the cells, and the constructor looks those cells up by name. A state
 * selects a listing line, does its work on the x_ variables and their cells, and passes the next
 * state to Go.
 */
#include "form.h"

#include "arith.h"

namespace FactorialFor {
namespace {

scalar::ScalarLesson Lesson() {
  scalar::ScalarLesson l;
  l.caption = QStringLiteral("Циклы со счетчиком. Факториал числа.");
  l.clientSize = {843, 533};
  l.taskText = QStringLiteral("Задание: вычислить факториал числа. n! = 1*2*3*4*...*n.");
  l.listingWidth = 433;
  l.screenPanelHeight = 266;
  l.programText = {
      QStringLiteral("program lab;"),
      QStringLiteral("var "),
      QStringLiteral("  i, n, f: integer;"),
      QStringLiteral("begin"),
      QStringLiteral("  write('Введите N: ');"),
      QStringLiteral("  readln(n);"),
      QStringLiteral("  f := 1;"),
      QStringLiteral("  for i := 2 to n do "),
      QStringLiteral("    f := f * i; "),
      QStringLiteral("  writeln(n,'! = ', f);"),
      QStringLiteral("end."),
  };
  // The first string of each entry is the name the constructor passes to cell(), so the two must
  // match.
  l.cells = {
      {QStringLiteral("z_i"), QStringLiteral("Label1"), QStringLiteral("I:"), {23, 29}, {20, 63}, {120, 81}, 40},
      {QStringLiteral("z_n"), QStringLiteral("Label2"), QStringLiteral("N:"), {146, 29}, {143, 63}, {120, 81}, 40},
      {QStringLiteral("z_f"), QStringLiteral("Label5"), QStringLiteral("F:"), {269, 29}, {267, 63}, {120, 81}, 40},
  };
  return l;
}

}  // namespace

TForm1::TForm1() : ScalarForm(Lesson()) {
  z_i = cell(QStringLiteral("z_i"));
  z_n = cell(QStringLiteral("z_n"));
  z_f = cell(QStringLiteral("z_f"));
}

void TForm1::DoStep() {
  using shell::MarkRead;
  using shell::UnMark;
  switch (NextStep) {
    case 0:
      SelectLine(5);
      PromptN();
      Go(1);
      break;
    case 1:
      SelectLine(6);
      ReadN(x_n, z_n, false);
      Go(2);
      break;
    case 2:
      SelectLine(7);
      UnMark(z_n);
      Assign(x_f, z_f, 1);
      Go(5);
      break;
    case 5:
      SelectLine(8);
      CodeColor({8, 9});
      UnMark(z_f);
      Assign(x_i, z_i, 2);
      // The test comes before the first pass, as in a Pascal for loop: n below 2 skips the body
      // and leaves f at 1.
      Go(x_i > x_n ? 40 : 10);
      break;
    case 10:
      SelectLine(9);
      // Wraps past 32 bits: 12! = 479001600 still fits, while 13! shows as 1932053504.
      Assign(x_f, z_f, shell::wrapMul(x_i, x_f));
      MarkRead(z_i);
      Go(30);
      break;
    case 30:
      SelectLine(8);
      // For n = 3, f goes 1, 2, 6 and i reaches 4, which ends the loop.
      Assign(x_i, z_i, shell::wrapAdd(x_i, 1));
      UnMark(z_f);
      Go(x_i > x_n ? 40 : 10);
      break;
    case 40:
      SelectLine(10);
      CodeColor({});
      UnMark(z_i);
      MarkRead(z_f);
      output.Add(shell::IntToStr(x_n) + QStringLiteral("! = ") + shell::IntToStr(x_f));
      Go(70);
      break;
    case 70: bbStopClick(); break;
    default: break;
  }
}

}  // namespace FactorialFor
