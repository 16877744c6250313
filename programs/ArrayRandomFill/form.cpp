/*
 * Describes a lesson whose program only fills and prints an array, and ends its run. The shared
 * step function handles states 0 to 6 and returns true for them, so only state 7 is left to close
 * the run here.
 */
#include "form.h"

namespace ArrayRandomFill {
namespace {

fixed::FixedLesson Lesson() {
  fixed::FixedLesson l;
  l.caption = QStringLiteral("Ввод и вывод одномерного массива");
  l.clientSize = {802, 561};
  l.listingWidth = 350;
  l.programText = fixed::FillAndPrintListing(QStringLiteral("  x: integer;"), false);
  l.programText << QStringLiteral("end.");
  // Rows stand 37 or 38 pixels apart, all at left 10.
  for (int top : {8, 45, 82, 120, 157, 195, 232, 269, 307, 344, 382}) l.linePos.emplace_back(10, top);
  l.lineFontPx = 24;
  l.buttonPanelHeight = 45;
  l.buttonLefts = {1, 82, 157, 250, 331};
  l.buttonTop = 1;
  l.copyAction = true;
  l.tintsListing = true;
  return l;
}

}  // namespace

TForm1::TForm1() : FixedForm(Lesson()) {}

void TForm1::DoStep() {
  if (FillAndPrintStep()) return;  // states 0 to 6
  if (NextStep == 7) {
    TextColor({});
    bbStopClick();
  }
}

}  // namespace ArrayRandomFill
