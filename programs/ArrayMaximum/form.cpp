#include "form.h"

#include "arith.h"

namespace ArrayMaximum {
namespace {

fixed::FixedLesson Lesson() {
  fixed::FixedLesson l;
  l.caption = QStringLiteral("Ввод и вывод одномерного массива, поиск максимального значения в  массиве");
  l.clientSize = {970, 562};
  l.listingWidth = 520;
  l.programText = fixed::FillAndPrintListing(QStringLiteral("  x, max: integer;"), true);
  l.programText += QStringList{
      QStringLiteral("  writeln;"),
      QStringLiteral("  max := m[1];"),
      QStringLiteral("  for x := 2 to 5 do"),
      QStringLiteral("    if m[x] > max then"),
      QStringLiteral("max  :=  m[x];"),
      QStringLiteral("  writeln('Максимум = ', max);"),
      QStringLiteral("end."),
  };
  // Lines 7 and 8, 9 and 10, 14 and 15 share a row.
  l.linePos = fixed::PairedLinePositions(
      {-3, 29, 62, 94, 127, 159, 192, 192, 224, 224, 257, 289, 322, 354, 354, 387, 420}, 273);
  l.lineFontPx = 24;
  l.furtherCells = {
      {QStringLiteral("Panel7"), QStringLiteral("Label10"), QStringLiteral("MAX:"), QStringLiteral("lMax")}};
  l.buttonLefts = {2, 83, 158, 237, 317};
  l.buttonTop = 6;
  return l;
}

}  // namespace

TForm1::TForm1() : FixedForm(Lesson()) { lMax = cell(QStringLiteral("lMax")); }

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

    // max := m[1]; for x := 2 to 5 do if m[x] > max then max := m[x];
    case 8:
      SelectLine(12);
      max = M(1);
      ShowValue(lMax, IntToStr(max), true);
      ArrayColor(1, false);
      Go(9);
      break;
    case 9:
      SelectLine(13);
      ArrayColor(0, true);
      UnMark(lMax);
      SetX(2);
      Go(10);
      break;
    case 10:
      SelectLine(14);
      ArrayColor(x, false);
      UnMark(xx);
      MarkRead(lMax);
      Go(M(x) > max ? 11 : 12);
      break;
    case 11:
      SelectLine(15);
      max = M(x);
      ShowValue(lMax, IntToStr(max), true);  // cell x stays read
      Go(12);
      break;
    case 12:
      SelectLine(13);
      StepX();
      UnMark(lMax);
      Go(x > fixed::kElements ? 13 : 10);
      break;

    case 13:
      SelectLine(16);
      UnMark(xx);
      MarkRead(lMax);
      output.Add(QStringLiteral("Максимум = %1").arg(max));
      Go(14);
      break;
    case 14: bbStopClick(); break;
    default: break;
  }
}

}  // namespace ArrayMaximum
