/*
 * Steps through a while-loop factorial in which n itself is the counter. Lesson supplies the
 * window, listing and cells, the constructor fetches the cells by name, and DoStep runs the state
 * held in NextStep. The loop cycles through states 30 (test), 10 (multiply) and 20 (decrement)
 * until n is at most 1.
 */
#include "form.h"

#include "arith.h"

namespace FactorialWhile {
namespace {

scalar::ScalarLesson Lesson() {
  scalar::ScalarLesson l;
  l.caption = QStringLiteral("Циклы с условием. Факториал числа.");
  l.clientSize = {819, 541};
  l.taskText = QStringLiteral("Задание: вычислить факториал числа. n! = 1*2*3*4*...*n.");
  l.listingWidth = 411;
  l.screenPanelHeight = 266;
  l.programText = {
      QStringLiteral("program lab;"),
      QStringLiteral("var "),
      QStringLiteral("  n, f: integer;"),
      QStringLiteral("begin"),
      QStringLiteral("  write('Введите число: ');"),
      QStringLiteral("  readln(n);"),
      QStringLiteral("  f := 1;"),
      QStringLiteral("  while n > 1 do"),
      QStringLiteral("  begin"),
      QStringLiteral("    f := f * n;"),
      QStringLiteral("    n := n - 1;"),
      QStringLiteral("  end;"),
      QStringLiteral("  writeln('Факториал = ', f);"),
      QStringLiteral("end."),
  };
  l.cells = {
      {QStringLiteral("z_n"), QStringLiteral("Label2"), QStringLiteral("N:"), {78, 37}, {78, 71}, {134, 81}, 40},
      {QStringLiteral("z_f"), QStringLiteral("Label1"), QStringLiteral("F:"), {218, 37}, {218, 71}, {134, 81}, 40},
  };
  return l;
}

}  // namespace

TForm1::TForm1() : ScalarForm(Lesson()) {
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
    case 1:  // negative numbers are refused
      SelectLine(6);
      ReadN(x_n, z_n, true);
      Go(5);
      break;
    case 5:
      SelectLine(7);
      UnMark(z_n);
      Assign(x_f, z_f, 1);
      Go(30);
      break;
    case 10:
      SelectLine(10);
      // Must precede the decrement: an input of 4 gives f = 4, 12, 24 as n goes 4, 3, 2.
      Assign(x_f, z_f, shell::wrapMul(x_n, x_f));
      MarkRead(z_n);
      Go(20);
      break;
    case 20:
      SelectLine(11);
      Assign(x_n, z_n, shell::wrapSub(x_n, 1));
      UnMark(z_f);
      Go(30);
      break;
    case 30:
      SelectLine(8);
      CodeColor({{8, 12}});
      // Needed on entry from state 5, which has just assigned f; state 20 has unmarked it already.
      UnMark(z_f);
      MarkRead(z_n);
      // The listing's n > 1 turned round to name the exit, so inputs 0 and 1 leave with f = 1.
      Go(x_n <= 1 ? 40 : 10);
      break;
    case 40:
      SelectLine(13);
      CodeColor({});
      UnMark(z_n);
      MarkRead(z_f);
      output.Add(QStringLiteral("Факториал = ") + shell::IntToStr(x_f));
      Go(70);
      break;
    case 70: bbStopClick(); break;
    default: break;
  }
}

}  // namespace FactorialWhile
