#include "form.h"

#include <QPushButton>

#include "askinteger.h"

namespace ArrayKeyboardInput {
namespace {

fixed::FixedLesson Lesson() {
  fixed::FixedLesson l;
  l.caption = QStringLiteral("Ввод и вывод одномерного массива");
  l.clientSize = {825, 562};
  l.listingWidth = 375;
  l.programText = {
      QStringLiteral("program lab1;"),
      QStringLiteral("var"),
      QStringLiteral("  m: array[1..5] of integer;"),
      QStringLiteral("  x: integer;"),
      QStringLiteral("begin"),
      QStringLiteral("  for x := 1 to 5 do "),
      QStringLiteral("  begin"),
      QStringLiteral("    write('Введите m[',x,']: ');"),
      QStringLiteral("    readln(m[x]);"),
      QStringLiteral("  end;"),
      QStringLiteral("  for x := 1 to 5 do "),
      QStringLiteral("    write(m[x]:5);"),
      QStringLiteral("end."),
  };
  for (int n = 0; n < l.programText.size(); ++n) l.linePos.emplace_back(10, 8 + 35 * n);
  l.lineFontPx = 24;
  l.lineSize = {352, 33};
  l.creamScreen = false;
  l.screenPanelHeight = 213;
  l.buttonLefts = {16, 97, 172, 265, 346};
  l.buttonTop = 6;
  l.copyAction = true;
  l.tintsListing = true;
  return l;
}

QString Prompt(int32_t x) { return QStringLiteral("Введите m[%1]: ").arg(x); }

}  // namespace

TForm1::TForm1() : FixedForm(Lesson()) {}

void TForm1::bbStartClick() {
  Auto = false;
  bbStart->setEnabled(false);
  bbNext->setEnabled(true);
  bbStop->setEnabled(true);
  bbAuto->setEnabled(false);
  NextStep = 0;
  DoStep();
}

// One case per state, each case's calls in the order of the lesson's table.
void TForm1::DoStep() {
  switch (NextStep) {
    // for x := 1 to 5 do begin write('Введите m[',x,']: '); readln(m[x]); end;
    case 0:
      output.Clear();
      ArrayColor(0, true);
      SetX(1);
      SelectLine(6);
      TextColor({{7, 11}});
      Go(1);
      break;
    case 1:
      output.Add(Prompt(x));
      shell::UnMark(xx);
      ArrayColor(0, true);
      SelectLine(8);
      Go(2);
      break;
    case 2: {
      SelectLine(9);
      // Modal: the step, and with it the timer of an automatic run, waits for a number.
      const scalar::IntegerAnswer answer = scalar::AskInteger(this, scalar::kAskIntegerCaption, Prompt(x), false);
      M(x) = answer.number;
      ShowElement(x);
      ArrayColor(x, true);
      output.Write(answer.text);  // as typed, after the prompt
      Go(3);
      break;
    }
    case 3:
      SelectLine(6);
      StepX();
      if (x > fixed::kElements) {
        output.Add(QString());  // the line end of the last readln
        Go(4);
      } else {
        Go(1);
      }
      break;

    // for x := 1 to 5 do write(m[x]:5);
    case 4:
      SelectLine(11);
      TextColor({12, 13});
      SetX(1);
      Go(5);
      break;
    case 5:
      SelectLine(12);
      PrintX();
      Go(6);
      break;
    case 6:
      SelectLine(11);
      StepX();
      Go(x > fixed::kElements ? 7 : 5);
      break;
    case 7: bbStopClick(); break;
    default: break;
  }
}

}  // namespace ArrayKeyboardInput
