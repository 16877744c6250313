#include "form.h"

#include "arith.h"

namespace ArrayMaximumIndex {
namespace {

fixed::FixedLesson Lesson() {
  fixed::FixedLesson l;
  l.caption = QStringLiteral("Ввод и вывод одномерного массива, поиск максимального значения и его индекса в  массиве");
  l.clientSize = {971, 593};
  l.listingWidth = 520;
  l.programText = fixed::FillAndPrintListing(QStringLiteral("  x, imax: integer;"), true);
  l.programText += QStringList{
      QStringLiteral("  writeln;"),
      QStringLiteral("  imax := 1;"),
      QStringLiteral("  for x := 2 to 5 do"),
      QStringLiteral("    if m[x] > m[imax] then"),
      QStringLiteral("imax  :=  x;"),
      QStringLiteral("  writeln('Максимум = ', m[imax]);"),
      QStringLiteral("  writeln('Его индекс = ', imax);"),
      QStringLiteral("end."),
  };
  // Lines 7 and 8, 9 and 10, 14 and 15 share a row.
  l.linePos = fixed::PairedLinePositions(
      {-3, 29, 62, 95, 128, 160, 193, 193, 226, 226, 259, 292, 324, 357, 357, 390, 423, 456}, 325);
  l.lineFontPx = 24;
  l.furtherCells = {
      {QStringLiteral("Panel7"), QStringLiteral("Label10"), QStringLiteral("IMAX:"), QStringLiteral("liMax")}};
  l.buttonLefts = {9, 90, 165, 258, 338};
  l.buttonTop = 6;
  return l;
}

}  // namespace

TForm1::TForm1() : FixedForm(Lesson()) { liMax = cell(QStringLiteral("liMax")); }

// One case per state, each case's calls in the order of the lesson's table.
void TForm1::DoStep() {
  using shell::IntToStr;
  using shell::MarkRead;
  using shell::ShowValue;
  using shell::UnMark;
  if (FillAndPrintStep()) return;  // states 0 to 6
  switch (NextStep) {
    case 7:  // writeln: the row is the last line already, the next Add starts a new one
      SelectLine(11);
      UnMark(xx);
      Go(8);
      break;

    // imax := 1; for x := 2 to 5 do if m[x] > m[imax] then imax := x;
    case 8:
      SelectLine(12);
      imax = 1;
      ShowValue(liMax, IntToStr(imax), true);
      ArrayColor(0, true);
      Go(9);
      break;
    case 9:
      SelectLine(13);
      ArrayColor(0, true);
      UnMark(liMax);
      SetX(2);
      Go(10);
      break;
    case 10:
      SelectLine(14);
      ArrayColor(x, false);
      SetArrayBackground(imax, shell::clReadBk);
      UnMark(xx);
      Go(M(x) > M(imax) ? 11 : 12);
      break;
    case 11:
      SelectLine(15);
      imax = x;
      ShowValue(liMax, IntToStr(imax), true);
      MarkRead(xx);
      ArrayColor(0, true);
      Go(12);
      break;
    case 12:
      SelectLine(13);
      StepX();
      UnMark(liMax);
      Go(x > fixed::kElements ? 13 : 10);
      break;

    case 13:
      SelectLine(16);
      UnMark(xx);
      output.Add(QStringLiteral("Максимум = %1").arg(M(imax)));
      Go(14);
      break;
    case 14:
      SelectLine(17);
      UnMark(xx);
      output.Add(QStringLiteral("Его индекс = %1").arg(imax));
      Go(15);
      break;
    case 15: bbStopClick(); break;
    default: break;
  }
}

}  // namespace ArrayMaximumIndex
