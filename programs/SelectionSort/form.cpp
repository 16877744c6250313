/*
 * Steps through a selection sort of five numbers in ascending order. FillAndPrintStep takes states
 * 0 to 6, and DoStep carries on from 7: states 8 to 18 sort, 19 to 21 print the result, 22 stops.
 * Within the sort, 11 to 13 look for the smallest element in the rest of the array and 15 to 17
 * exchange it with m[x]. The variables x, y, imin and temp keep their values between states.
 */
#include "form.h"

#include "arith.h"

namespace SelectionSort {
namespace {

fixed::FixedLesson Lesson() {
  fixed::FixedLesson l;
  l.caption = QStringLiteral("Сортировка выбором (с условием)");
  l.clientSize = {802, 634};
  l.listingWidth = 350;
  l.listingScrolls = true;
  l.programText = fixed::FillAndPrintListing(QStringLiteral("  x, y, imin, temp: integer;"), false);
  l.programText += QStringList{
      QStringLiteral("  writeln;"),
      QStringLiteral("  for x := 1 to 4 do"),
      QStringLiteral("  begin "),
      QStringLiteral("    imin  := x;"),
      QStringLiteral("    for y := x+1 to 5 do"),
      QStringLiteral("        if m[imin] > m[y] then"),
      QStringLiteral("          imin := y;"),
      QStringLiteral("    if imin <> x then"),
      QStringLiteral("    begin "),
      QStringLiteral("      temp := m[x];"),
      QStringLiteral("      m[x] := m[imin];"),
      QStringLiteral("      m[imin] := temp;"),
      QStringLiteral("    end;"),
      QStringLiteral("  end;"),
      QStringLiteral("  for x := 1 to 5 do "),
      QStringLiteral("    write(m[x]:5);"),
      QStringLiteral("end."),
  };
  // One top position for each of the 27 listing lines; adding a line needs another entry.
  for (int top : {2,   31,  60,  90,  119, 148, 178, 207, 236, 266, 295, 324, 354, 383,
                  412, 442, 471, 500, 530, 559, 588, 618, 647, 676, 706, 735, 765})
    l.linePos.emplace_back(7, top);
  l.lineFontPx = 21;
  l.lineSize = {320, 33};
  l.greenLines = {{12, 24}};
  l.furtherCells = {
      {QStringLiteral("Panel8"), QStringLiteral("Label11"), QStringLiteral("Y:"), QStringLiteral("yy")},
      {QStringLiteral("Panel9"), QStringLiteral("Label12"), QStringLiteral("IMIN:"), QStringLiteral("lIMin")},
      {QStringLiteral("Panel7"), QStringLiteral("Label10"), QStringLiteral("TEMP:"), QStringLiteral("lTemp")}};
  l.buttonLefts = {9, 90, 165, 258, 338};
  l.buttonTop = 6;
  l.copyAction = true;
  return l;
}

}  // namespace

TForm1::TForm1() : FixedForm(Lesson()) {
  yy = cell(QStringLiteral("yy"));
  lTemp = cell(QStringLiteral("lTemp"));
  lIMin = cell(QStringLiteral("lIMin"));
}

// One case per state, each case's calls in the order of the lesson's table: a later
// colour paints over an earlier one.
void TForm1::DoStep() {
  using shell::IntToStr;
  using shell::MarkRead;
  using shell::MarkWrite;
  using shell::ShowValue;
  using shell::UnMark;
  using shell::wrapAdd;
  // A true result means the step is already done, so the switch must not run as well.
  if (FillAndPrintStep()) return;  // states 0 to 6
  switch (NextStep) {
    case 7:
      SelectLine(11);
      UnMark(xx);
      output.Add(QString());
      Go(8);
      break;

    // for x := 1 to 4 do begin imin := x; for y := x+1 to 5 do ... end;
    case 8:
      SelectLine(12);
      SetX(1);
      Go(9);
      break;
    case 9:
      SelectLine(14);
      // x is the first candidate; if nothing smaller turns up, state 14 skips the exchange.
      imin = x;
      ShowValue(lIMin, IntToStr(imin), false);
      MarkRead(xx);
      MarkWrite(lIMin);
      Go(10);
      break;
    case 10:
      SelectLine(15);
      UnMark(lIMin);
      MarkRead(xx);
      y = wrapAdd(x, 1);
      ShowValue(yy, IntToStr(y), true);
      // No test is needed on entry: x is at most 4, so y starts at 5 or less.
      Go(11);
      break;
    case 11:
      SelectLine(16);
      UnMark(xx);
      UnMark(yy);
      ArrayColor(imin, false);
      SetArrayBackground(y, shell::clReadBk);
      // Strictly greater, so among equal values the earliest stays imin.
      Go(M(imin) > M(y) ? 12 : 13);
      break;
    case 12:
      SelectLine(17);
      imin = y;
      ShowValue(lIMin, IntToStr(imin), true);
      MarkRead(yy);
      ArrayColor(0, true);
      Go(13);
      break;
    case 13:
      SelectLine(15);
      UnMark(lIMin);
      y = wrapAdd(y, 1);
      ArrayColor(0, true);
      ShowValue(yy, IntToStr(y), true);
      Go(y > fixed::kElements ? 14 : 11);
      break;
    case 14:
      SelectLine(18);
      MarkRead(xx);
      MarkRead(lIMin);
      UnMark(yy);
      // For 5, 2, 4, 1, 3 the first pass moves imin from 1 to 2 to 4, so m[1] and m[4] change
      // places.
      Go(imin == x ? 18 : 15);
      break;

    // temp := m[x]; m[x] := m[imin]; m[imin] := temp;
    case 15:
      SelectLine(20);
      UnMark(xx);
      UnMark(lIMin);
      // Saved first because state 16 overwrites m[x].
      temp = M(x);
      ShowValue(lTemp, IntToStr(temp), true);
      ArrayColor(x, false);
      Go(16);
      break;
    case 16:
      SelectLine(21);
      UnMark(lTemp);
      M(x) = M(imin);
      ShowElement(x);
      ArrayColor(x, true);
      SetArrayBackground(imin, shell::clReadBk);
      Go(17);
      break;
    case 17:
      SelectLine(22);
      M(imin) = temp;
      ShowElement(imin);
      ArrayColor(imin, true);
      MarkRead(lTemp);
      Go(18);
      break;
    case 18:
      SelectLine(12);
      StepX();
      UnMark(yy);
      // Both paths meet here, after an exchange and without one; only the first has marked lTemp.
      UnMark(lTemp);
      // Four passes are enough: once four elements are in place, the fifth is too.
      Go(x > 4 ? 19 : 9);
      break;

    // for x := 1 to 5 do write(m[x]:5); on a line of its own after an empty one
    case 19:
      SelectLine(25);
      UnMark(lIMin);
      output.Add(QString());
      SetX(1);
      Go(20);
      break;
    case 20:
      SelectLine(26);
      PrintX();
      Go(21);
      break;
    case 21:
      SelectLine(25);
      StepX();
      Go(x > fixed::kElements ? 22 : 20);
      break;
    case 22: bbStopClick(); break;
    default: break;
  }
}

}  // namespace SelectionSort
