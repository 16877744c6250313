/*
 * Runs one Pascal listing as a chain of DoStep states. States 0 to 2 read n and set x; 5, 10 and
 * 30 form the first loop, with its result printed in 40; 50 resets x, and 60 to 90 form the second
 * loop, which prints inside its body. Lesson supplies the texts and cells, and the x_ fields hold
 * the program's variables between states.
 */
#include "form.h"

#include "arith.h"

namespace PowerOfTwo {
namespace {

scalar::ScalarLesson Lesson() {
  scalar::ScalarLesson l;
  l.caption = QStringLiteral("Циклы со счетчиком. Группировка с помощью begin и end.");
  l.clientSize = {803, 612};
  l.taskText = QStringLiteral("Задание: вычислить значение 2 в степени N ...");
  l.listingWidth = 393;
  l.screenPanelHeight = 306;
  l.programText = {
      QStringLiteral("program lab;"),
      QStringLiteral("var "),
      QStringLiteral("  n, i, x: integer;"),
      QStringLiteral("begin"),
      QStringLiteral("  write('Введите n: ');"),
      QStringLiteral("  readln(n);  "),
      QStringLiteral("  x := 1;"),
      QStringLiteral("  for i := 1 to n do"),
      QStringLiteral("    x := x * 2;"),
      QStringLiteral("  writeln('x = ', x);  "),
      QStringLiteral("  x := 1;"),
      QStringLiteral("  for i := 1 to n do"),
      QStringLiteral("  begin"),
      QStringLiteral("    x := x * 2;"),
      QStringLiteral("    writeln('x = ', x);"),
      QStringLiteral("  end;  "),
      QStringLiteral("end."),
  };
  // The constructor looks entries up by their first string, so a cell renamed here must be renamed
  // there too.
  l.cells = {
      {QStringLiteral("z_i"), QStringLiteral("Label1"), QStringLiteral("I:"), {22, 33}, {17, 63}, {120, 81}, 64},
      {QStringLiteral("z_n"), QStringLiteral("Label2"), QStringLiteral("N:"), {146, 33}, {142, 63}, {120, 81}, 64},
      {QStringLiteral("z_x"), QStringLiteral("Label5"), QStringLiteral("X:"), {272, 33}, {267, 63}, {120, 81}, 64},
  };
  return l;
}

}  // namespace

TForm1::TForm1() : ScalarForm(Lesson()) {
  z_i = cell(QStringLiteral("z_i"));
  z_n = cell(QStringLiteral("z_n"));
  z_x = cell(QStringLiteral("z_x"));
}

void TForm1::DoStep() {
  using shell::MarkRead;
  using shell::UnMark;
  using shell::wrapAdd;
  const QString printed = QStringLiteral("x = ");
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
      Assign(x_x, z_x, 1);
      Go(5);
      break;

    // for i := 1 to n do x := x * 2;
    case 5:
      SelectLine(8);
      CodeColor({8, 9});
      UnMark(z_x);
      Assign(x_i, z_i, 1);
      // With n below 1 the body is skipped and state 40 prints x = 1.
      Go(x_i > x_n ? 40 : 10);
      break;
    case 10:
      SelectLine(9);
      // Doubling by addition gives the same wrapped result as x * 2: after 31 passes x is
      // -2147483648, after 32 it is 0.
      Assign(x_x, z_x, wrapAdd(x_x, x_x));
      UnMark(z_i);
      Go(30);
      break;
    case 30:
      SelectLine(8);
      // i passes n before the loop ends: for n = 3 it stops at 4 with x = 8.
      Assign(x_i, z_i, wrapAdd(x_i, 1));
      UnMark(z_x);
      Go(x_i > x_n ? 40 : 10);
      break;
    case 40:
      SelectLine(10);
      CodeColor({});
      UnMark(z_i);
      MarkRead(z_x);
      output.Add(printed + shell::IntToStr(x_x));
      Go(50);
      break;
    case 50:
      SelectLine(11);
      UnMark(z_n);
      // Without this reset the second loop would go on from the first result, 8 for n = 3, instead
      // of from 1.
      Assign(x_x, z_x, 1);
      Go(60);
      break;

    // for i := 1 to n do begin x := x * 2; writeln('x = ', x); end;
    case 60:
      SelectLine(12);
      CodeColor({{12, 16}});
      UnMark(z_x);
      Assign(x_i, z_i, 1);
      Go(x_i > x_n ? 100 : 70);
      break;
    case 70:
      SelectLine(14);
      Assign(x_x, z_x, wrapAdd(x_x, x_x));
      UnMark(z_i);
      Go(80);
      break;
    case 80:
      SelectLine(15);
      MarkRead(z_x);
      // Inside the loop, so n = 3 prints 2, 4 and 8, and n below 1 prints nothing.
      output.Add(printed + shell::IntToStr(x_x));
      Go(90);
      break;
    case 90:
      SelectLine(12);
      Assign(x_i, z_i, wrapAdd(x_i, 1));
      UnMark(z_x);
      Go(x_i > x_n ? 100 : 70);
      break;
    case 100: bbStopClick(); break;
    default: break;
  }
}

}  // namespace PowerOfTwo
