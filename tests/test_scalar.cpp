// The scalar lessons: their windows, the two-value input form, and the five step
// engines driven through the step buttons, with scripted or typed input.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "FactorialFor/form.h"
#include "FactorialWhile/form.h"
#include "MinOfTwo/form.h"
#include "PowerOfTwo/form.h"
#include "TabulateFunction/form.h"
#include "askinteger.h"
#include "entry.h"
#include "modal_answerer.h"
#include "probe.h"
#include "steprun.h"

using namespace shell;
using scalar::AnswerScript;

namespace {

// Data rows carry this value instead of a form, so the window is built inside the test function
// and destroyed when that function returns.
enum class Lesson { MinOfTwo, PowerOfTwo, FactorialFor, TabulateFunction, FactorialWhile };

// Returns the common base, through which the tests reach scalarCells, Timer1 and the step state
// without knowing the lesson.
std::unique_ptr<scalar::ScalarForm> makeForm(Lesson l) {
  switch (l) {
    case Lesson::MinOfTwo: return std::make_unique<MinOfTwo::TForm1>();
    case Lesson::PowerOfTwo: return std::make_unique<PowerOfTwo::TForm1>();
    case Lesson::FactorialFor: return std::make_unique<FactorialFor::TForm1>();
    case Lesson::TabulateFunction: return std::make_unique<TabulateFunction::TForm1>();
    case Lesson::FactorialWhile: return std::make_unique<FactorialWhile::TForm1>();
  }
  // Reached only for a value outside the enumeration, since each enumerator returns above.
  return nullptr;
}

// Both a finished run and a stopped one print this text, and the screen then reads as one more,
// empty, line after it.
const QString kEnd = QStringLiteral("Программа закончена...");
using Answers = QList<std::optional<QString>>;

using steprun::Run;

// The two-value lesson's input form on the screen, counting its beeps.
struct ShownInputForm {
  MinOfTwo::TForm1 lesson;
  // Taken from the lesson, so lesson has to be declared first: members are initialised in the
  // order of their declaration.
  scalar::TFormInputXY* in = lesson.FormInputXY;
  int beeps = 0;
  ShownInputForm() {
    // The handler keeps a pointer to this object, so a ShownInputForm must stay where it was
    // built. The tests use it as a plain local variable.
    in->Beep = [this] { ++beeps; };
    in->show();
  }
};

// The lines the states highlight.
QList<int> linesOf(const QList<int>& states, const QMap<int, int>& lineOf) {
  QList<int> l;
  for (int s : states) l << lineOf.value(s);
  return l;
}

// Types into the input form's boxes and presses OK.
ModalAnswerer::Action typeXY(const QString& x, const QString& y) {
  // The texts are captured by value because the action runs later, when the modal form is up and
  // the caller's arguments may be gone.
  return [x, y](QWidget* w) {
    auto* f = qobject_cast<scalar::TFormInputXY*>(w);
    QVERIFY(f);
    QTest::keyClicks(f->Edit1, x);
    QTest::keyClicks(f->Edit2, y);
    // OK comes last because it ends the form's modal loop and lets the waiting step go on.
    f->BitBtn1->click();
  };
}

// Appending a list to a list adds its elements, so repeat({10, 30}, 2) gives 10, 30, 10, 30. A
// count of zero or less gives an empty list, which is how a loop that never runs is written in the
// expected states.
QList<int> repeat(const QList<int>& part, int times) {
  QList<int> l;
  for (int k = 0; k < times; ++k) l << part;
  return l;
}

}  // namespace

// Needed for the data columns of type Lesson. It stands outside the unnamed namespace because the
// macro has to be used at global scope.
Q_DECLARE_METATYPE(Lesson)

class ScalarTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(); }
  // The hidden input form of MinOfTwo is a top-level widget as well, so this also demands that it
  // goes away together with its lesson.
  void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

  void window_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("listingWidth");
    QTest::addColumn<int>("screenPane");
    QTest::addColumn<QStringList>("cells");  // name:label
    QTest::addColumn<QList<QRect>>("geometry");
    QTest::addColumn<int>("fontPx");
    QTest::addColumn<int>("lines");
    QTest::newRow("MinOfTwo") << Lesson::MinOfTwo << "Условный оператор. Минимум из двух значений." << QSize(855, 541)
                              << 420 << 266 << QStringList{"z_x:X:", "z_y:Y:", "z_min:MIN:"}
                              << QList<QRect>{{6, 71, 134, 81}, {146, 71, 134, 81}, {286, 72, 134, 81}} << 40 << 13;
    QTest::newRow("PowerOfTwo") << Lesson::PowerOfTwo << "Циклы со счетчиком. Группировка с помощью begin и end."
                                << QSize(803, 612) << 393 << 306 << QStringList{"z_i:I:", "z_n:N:", "z_x:X:"}
                                << QList<QRect>{{17, 63, 120, 81}, {142, 63, 120, 81}, {267, 63, 120, 81}} << 64 << 17;
    QTest::newRow("FactorialFor") << Lesson::FactorialFor << "Циклы со счетчиком. Факториал числа." << QSize(843, 533)
                                  << 433 << 266 << QStringList{"z_i:I:", "z_n:N:", "z_f:F:"}
                                  << QList<QRect>{{20, 63, 120, 81}, {143, 63, 120, 81}, {267, 63, 120, 81}} << 40
                                  << 11;
    QTest::newRow("TabulateFunction") << Lesson::TabulateFunction << "Циклы с условием. Табуляция функции."
                                      << QSize(819, 541) << 385 << 266 << QStringList{"z_x:X:", "z_y:Y:"}
                                      << QList<QRect>{{78, 71, 134, 81}, {218, 72, 134, 81}} << 40 << 13;
    QTest::newRow("FactorialWhile") << Lesson::FactorialWhile << "Циклы с условием. Факториал числа." << QSize(819, 541)
                                    << 411 << 266 << QStringList{"z_n:N:", "z_f:F:"}
                                    << QList<QRect>{{78, 71, 134, 81}, {218, 71, 134, 81}} << 40 << 14;
  }
  void window() {
    QFETCH(Lesson, lesson);
    QFETCH(QStringList, cells);
    QFETCH(QList<QRect>, geometry);
    QFETCH(int, fontPx);
    auto f = makeForm(lesson);
    probe::Probe p(f.get());
    QTEST(f->windowTitle(), "caption");
    QTEST(f->size(), "size");
    QTEST(f->Panel8->width(), "listingWidth");
    QTEST(p.widget(QStringLiteral("Panel5"))->height(), "screenPane");
    QVERIFY(f->Label4->text().startsWith(QStringLiteral("Задание:")));

    // One cell per variable, in declaration order, with its greyed bold label above.
    QCOMPARE(int(f->scalarCells.size()), cells.size());
    for (int k = 0; k < cells.size(); ++k) {
      // "z_x:X:" splits into "z_x", "X" and an empty part. The first is the cell's object name,
      // and the second gets its colon back when the label is looked up.
      const QStringList nameLabel = cells[k].split(QLatin1Char(':'));
      Cell* c = f->scalarCells[k];
      QCOMPARE(c->objectName(), nameLabel[0]);
      QCOMPARE(c->geometry(), geometry[k]);
      QCOMPARE(c->font().pixelSize(), fontPx);
      QCOMPARE(c->text(), QStringLiteral("?!"));
      QCOMPARE(Background(c), clInfoBk);
      // Stays null when no disabled label in Panel2 carries the text, and the QVERIFY2 below then
      // names the missing cell.
      QLabel* label = nullptr;
      for (auto* l : f->Panel2->findChildren<QLabel*>())
        if (l->text() == nameLabel[1] + QLatin1Char(':') && !l->isEnabled()) label = l;
      QVERIFY2(label, qPrintable(cells[k]));
      QVERIFY(label->font().bold());
      QCOMPARE(label->font().pixelSize(), 24);
      QVERIFY(label->geometry().bottom() < c->geometry().top());
    }

    // The listing is the program text line for line, black, nothing highlighted.
    QTEST(p.lineCount(), "lines");
    // The plain text on the second tab and the coloured listing are separate copies of the
    // program, so their line counts are held against each other.
    QCOMPARE(f->Memo1->toPlainText().split(QLatin1Char('\n')).size(), p.lineCount());
    QCOMPARE(p.lineText(2), QStringLiteral("var "));
    QCOMPARE(p.linesColoured(clBlack).size(), p.lineCount());
    QCOMPARE(p.highlightedLine(), 0);
    QCOMPARE(p.buttons(), QStringLiteral("10010"));
    QVERIFY(p.screenLines() == QStringList{""});
  }

  void programTexts() {
    // The lines that end with blanks keep them.
    PowerOfTwo::TForm1 power;
    probe::Probe p(&power);
    QCOMPARE(p.lineText(6), QStringLiteral("  readln(n);  "));
    QCOMPARE(p.lineText(10), QStringLiteral("  writeln('x = ', x);  "));
    QCOMPARE(p.lineText(16), QStringLiteral("  end;  "));
    FactorialFor::TForm1 fact;
    probe::Probe q(&fact);
    QCOMPARE(q.lineText(8), QStringLiteral("  for i := 2 to n do "));
    QCOMPARE(q.lineText(9), QStringLiteral("    f := f * i; "));
    MinOfTwo::TForm1 min;
    QCOMPARE(probe::Probe(&min).lineText(10), QStringLiteral("  else "));
    TabulateFunction::TForm1 tab;
    // The two blanks after the colon are part of the expected text.
    QCOMPARE(tab.Label4->text(),
             QStringLiteral("Задание:  протабулировать функцию y=x^2 + 1 на промежутке -5<=x<=5 с шагом 0,5."));
    QCOMPARE(probe::Probe(&tab).lineText(5), QStringLiteral("  writeln('      x      y');"));
  }

  // ---- The two-value input form --------------------------------------------------

  void inputFormLook() {
    MinOfTwo::TForm1 f;
    scalar::TFormInputXY* in = f.FormInputXY;
    QVERIFY(in);
    QVERIFY(!in->isVisible());  // exists before the first run, hidden
    // The escape is the Cyrillic letter that looks like a Latin x, while the y is Latin. Typing a
    // plain x here would make the comparison fail although both strings look the same.
    QCOMPARE(in->windowTitle(), QStringLiteral("Введите \u0445 и y:"));
    QCOMPARE(in->size(), QSize(325, 96));
    QCOMPARE(in->Edit1->geometry(), QRect(38, 8, 189, 37));
    QCOMPARE(in->Edit2->geometry(), QRect(38, 51, 189, 37));
    QCOMPARE(in->BitBtn1->geometry(), QRect(242, 8, 73, 81));
    QVERIFY(in->BitBtn1->isDefault());
    QCOMPARE(in->Label1->text(), QStringLiteral("X:"));
    QCOMPARE(in->Label2->text(), QStringLiteral("Y:"));
    QCOMPARE(in->windowModality(), Qt::ApplicationModal);
  }

  // The rows pin down the filter: a digit passes at any caret position, a minus passes only at the
  // very front of a box that has none yet, and other characters are refused with a beep. Keys that
  // carry no text, such as the arrows and Delete, go past the filter to the box.
  void keyFilter_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("beep");
    QTest::newRow("digit") << "" << 0 << int(Qt::Key_7) << "7" << false;
    QTest::newRow("minus into empty box") << "" << 0 << int(Qt::Key_Minus) << "-" << false;
    QTest::newRow("minus at the front") << "12" << 0 << int(Qt::Key_Minus) << "-12" << false;
    QTest::newRow("second minus") << "-" << 1 << int(Qt::Key_Minus) << "-" << true;
    QTest::newRow("second minus at the front") << "-1" << 0 << int(Qt::Key_Minus) << "-1" << true;
    QTest::newRow("minus after a digit") << "1" << 1 << int(Qt::Key_Minus) << "1" << true;
    // The filter does not check that the whole text is a number, so "3-5" can be typed. The
    // reading() test shows that it counts as 0.
    QTest::newRow("digit before the minus") << "-5" << 0 << int(Qt::Key_3) << "3-5" << false;
    QTest::newRow("letter") << "1" << 1 << int(Qt::Key_A) << "1" << true;
    QTest::newRow("blank") << "1" << 1 << int(Qt::Key_Space) << "1" << true;
    QTest::newRow("plus") << "1" << 1 << int(Qt::Key_Plus) << "1" << true;
    QTest::newRow("decimal point") << "1" << 1 << int(Qt::Key_Period) << "1" << true;
    QTest::newRow("Esc") << "1" << 1 << int(Qt::Key_Escape) << "1" << true;
    QTest::newRow("backspace") << "12" << 2 << int(Qt::Key_Backspace) << "1" << false;
    QTest::newRow("Delete types nothing: not filtered") << "12" << 0 << int(Qt::Key_Delete) << "2" << false;
    QTest::newRow("arrow types nothing") << "12" << 2 << int(Qt::Key_Left) << "12" << false;
  }
  void keyFilter() {
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(int, key);
    ShownInputForm form;
    scalar::TFormInputXY* in = form.in;
    int& beeps = form.beeps;
    // Both boxes add to the same counter, so a row that expects no beep demands silence from both
    // of them.
    for (QLineEdit* box : {in->Edit1, in->Edit2}) {
      box->setText(before);
      box->setCursorPosition(caret);
      // The key goes straight to the box, so the window needs neither activation nor focus here.
      // The next test covers delivery through the window.
      QTest::keyClick(box, Qt::Key(key));
      QTEST(box->text(), "after");
    }
    QTEST(beeps > 0, "beep");
    QVERIFY(in->isVisible());  // Esc does not close it
    in->hide();
  }

  // Keys as the window system delivers them to the form (X11 hands over U+007F for
  // Delete and a backspace for Ctrl+Backspace).
  void keysThroughTheWindow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<bool>("beep");
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    const QString del(QChar(0x7F)), bs(QChar(8));
    // The box holds "-123" in these rows. With the caret at 1, Delete takes the digit 1 and leaves
    // "-23" with the caret still at 1, even though the event carries U+007F as its text.
    QTest::newRow("Delete removes the digit after the caret")
        << int(Qt::Key_Delete) << none << del << 1 << "-23" << 1 << false;
    QTest::newRow("Delete with no text") << int(Qt::Key_Delete) << none << QString() << 0 << "123" << 0 << false;
    QTest::newRow("Delete at the end") << int(Qt::Key_Delete) << none << del << 4 << "-123" << 4 << false;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << bs << 4 << "-12" << 3 << false;
    // Ctrl+Backspace would normally delete a whole word. It is refused whichever of the two
    // characters comes with it, while a plain backspace with the same U+0008 text is let through.
    QTest::newRow("Ctrl+Backspace refused") << int(Qt::Key_Backspace) << ctrl << bs << 4 << "-123" << 4 << true;
    QTest::newRow("Ctrl+Backspace as DEL") << int(Qt::Key_Backspace) << ctrl << del << 4 << "-123" << 4 << true;
    QTest::newRow("Esc refused") << int(Qt::Key_Escape) << none << QString(QChar(27)) << 2 << "-123" << 2 << true;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << QString() << 3 << "-123" << 0 << false;
    QTest::newRow("End") << int(Qt::Key_End) << none << QString() << 1 << "-123" << 4 << false;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << QString() << 2 << "-123" << 1 << false;
    // The clipboard holds "42", so pasting at the end turns "-123" into "-12342" and moves the
    // caret from 4 to 6. This paste is not filtered and makes no beep.
    QTest::newRow("Shift+Insert pastes") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << QString() << 4 << "-12342"
                                         << 6 << false;
  }
  void keysThroughTheWindow() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(int, caret);
    ShownInputForm form;
    scalar::TFormInputXY* in = form.in;
    int& beeps = form.beeps;
    in->activateWindow();
    // The focus check and the key delivery below both depend on the window being active, and
    // activation is asynchronous.
    QVERIFY(QTest::qWaitForWindowActive(in));
    QApplication::clipboard()->setText(QStringLiteral("42"));
    for (QLineEdit* box : {in->Edit2, in->Edit1}) {
      box->setFocus();
      QCOMPARE(QApplication::focusWidget(), box);
      box->setText(QStringLiteral("-123"));
      box->setCursorPosition(caret);
      // The event enters at the native window and is passed on to the widget with the focus. The
      // text is given explicitly, which lets a row pair a key with the character that a given
      // platform would send.
      QTest::sendKeyEvent(QTest::Click, in->windowHandle(), Qt::Key(key), typed, Qt::KeyboardModifiers(modifiers));
      QTEST(box->text(), "after");
      QTEST(box->cursorPosition(), "caretAfter");
    }
    QFETCH(bool, beep);
    // Two boxes are tried, so a refused key has to beep exactly once in each.
    QCOMPARE(beeps, beep ? 2 : 0);
    QVERIFY(in->isVisible());
    in->hide();
  }

  void otherKeysRefused() {
    ShownInputForm form;
    scalar::TFormInputXY* in = form.in;
    int& beeps = form.beeps;
    QApplication::clipboard()->setText(QStringLiteral("42"));
    // Unlike Shift+Insert, Ctrl+V is refused: the box stays empty although the clipboard holds
    // digits.
    QTest::keyClick(in->Edit1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(in->Edit1->text(), QString());
    QCOMPARE(beeps, 1);
    // Unicode counts the second character as a decimal digit, so a filter built on
    // QChar::isDigit() would let it in. Together with the refused Ctrl+V the two presses bring the
    // count to 3.
    for (const QString& typed : {QStringLiteral("ж"), QStringLiteral("٣")}) {  // beyond Latin-1; a non-ASCII digit
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
      QApplication::sendEvent(in->Edit1, &press);
    }
    QCOMPARE(in->Edit1->text(), QString());
    QCOMPARE(beeps, 3);
    in->hide();
  }

  // How the boxes' texts read as numbers when the form is closed.
  void reading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Text that does not read as a number gives 0, and the form still closes.
    QTest::newRow("lone minus") << "-" << 0;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    // The lowest 32-bit value is still read. One above the highest, 2147483648, does not fit and
    // gives 0 instead of wrapping.
    QTest::newRow("smallest") << "-2147483648" << INT32_MIN;
    QTest::newRow("too large") << "2147483648" << 0;
    QTest::newRow("digit before minus") << "3-5" << 0;
    // A leading blank is skipped and $ marks hexadecimal, so $1F is 1 * 16 + 15 = 31. A trailing
    // blank, as in the next row, spoils the number and gives 0.
    QTest::newRow("pasted blank and hex") << " $1F" << 31;
    QTest::newRow("pasted trailing blank") << "12 " << 0;
  }
  void reading() {
    QFETCH(QString, text);
    MinOfTwo::TForm1 f;
    scalar::TFormInputXY* in = f.FormInputXY;
    // The answerer has to exist before exec(), which does not return until the form closes.
    // Capturing by reference works because the action runs inside that call.
    ModalAnswerer answer({[&](QWidget*) {
      in->Edit1->setText(text);  // as a paste through the context menu puts it there
      in->Edit2->setText(QStringLiteral("1"));
      in->BitBtn1->click();
    }});
    in->exec();
    QVERIFY(answer.done());
    QTEST(in->x, "value");
    QCOMPARE(in->y, 1);
  }

  // The form will not close while a box is empty; any close with both filled counts.
  void closing() {
    MinOfTwo::TForm1 f;
    scalar::TFormInputXY* in = f.FormInputXY;
    int beeps = 0;
    in->Beep = [&beeps] { ++beeps; };
    bool stayedOpen = false;
    // One exec() uses up both actions. The second can run on the same showing only because OK,
    // Enter and the close box were all refused while the Y box was empty.
    ModalAnswerer answer({
        [&](QWidget*) {
          QTest::keyClicks(in->Edit1, QStringLiteral("4"));
          in->BitBtn1->click();
          QTest::keyClick(in->Edit1, Qt::Key_Return);
          in->close();
          // Recorded here and checked after exec(), where the form is closed in any case.
          stayedOpen = in->isVisible();
        },
        [&](QWidget*) {
          QTest::keyClicks(in->Edit2, QStringLiteral("-9"));
          in->close();  // the close box
        },
    });
    in->exec();
    QVERIFY(answer.done());
    QVERIFY(stayedOpen);
    // The refusal to close is silent; the beep belongs to the key filter.
    QCOMPARE(beeps, 0);
    QCOMPARE(in->x, 4);
    QCOMPARE(in->y, -9);

    // The next showing starts empty, with x and y back at 0 and the focus in X.
    ModalAnswerer again({[&](QWidget*) {
      QCOMPARE(in->Edit1->text(), QString());
      QCOMPARE(in->Edit2->text(), QString());
      // Checked while the form is up, so the 4 and -9 of the last showing have been cleared on
      // opening and not merely overwritten on closing.
      QCOMPARE(in->x, 0);
      QCOMPARE(in->y, 0);
      QCOMPARE(in->focusWidget(), in->Edit1);
      QTest::keyClicks(in->focusWidget(), QStringLiteral("5"));
      // Tab has to lead from the X box to the Y box, since the next digits go to whichever widget
      // has the focus.
      QTest::keyClick(in->focusWidget(), Qt::Key_Tab);
      QTest::keyClicks(in->focusWidget(), QStringLiteral("6"));
      QTest::keyClick(in->focusWidget(), Qt::Key_Return);  // Enter presses OK
    }});
    in->exec();
    QVERIFY(again.done());
    QVERIFY(!in->isVisible());
    QCOMPARE(in->x, 5);
    QCOMPARE(in->y, 6);
  }

  // ---- The step engines ------------------------------------------------------------

  void minOfTwo_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    // The expected outcome of x < y. It is false for equal values, so a tie takes the else branch
    // and prints y.
    QTest::addColumn<bool>("less");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("min");
    QTest::newRow("x smaller") << "3"
                               << "5" << true << "3 5"
                               << "3";
    QTest::newRow("equal") << "5"
                           << "5" << false << "5 5"
                           << "5";
    QTest::newRow("x greater") << "7"
                               << "3" << false << "7 3"
                               << "3";
    QTest::newRow("signed") << "-7"
                            << "2" << true << "-7 2"
                            << "-7";
    // The echo shows the value that was read and not the typed text: "-" becomes 0, and since 0 <
    // 4 the minimum is 0.
    QTest::newRow("lone minus reads 0") << "-"
                                        << "4" << true << "0 4"
                                        << "0";
    QTest::newRow("extremes") << "2147483647"
                              << "-2147483648" << false << "2147483647 -2147483648"
                              << "-2147483648";
  }
  void minOfTwo() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, less);
    QFETCH(QString, echo);
    QFETCH(QString, min);
    MinOfTwo::TForm1 f;
    Run r(f);
    // Set up before the input step, because next() blocks inside the modal form until something
    // fills it in.
    ModalAnswerer answer({typeXY(x, y)});
    r.start();
    QCOMPARE(r.screen(), QStringList({"Введите x и y: ", ""}));
    r.next();  // readln(x, y)
    QVERIFY(answer.done());
    // The numbers are added to the prompt's own line, so the screen does not grow in this step.
    QCOMPARE(r.screen(), QStringList({"Введите x и y: " + echo, ""}));
    const QString xs = echo.section(QLatin1Char(' '), 0, 0), ys = echo.section(QLatin1Char(' '), 1, 1);
    QCOMPARE(r.at("z_x"), xs);
    QCOMPARE(r.at("z_y"), ys);
    QCOMPARE(r.bg("z_x"), clYellow);
    QCOMPARE(r.bg("z_y"), clYellow);

    r.next();  // if x < y then
    // The condition reads both variables, so both cells take the reading colour. In later steps
    // too, yellow marks the cell just written and clReadBk a cell the step has read.
    QCOMPARE(r.bg("z_x"), clReadBk);
    QCOMPARE(r.bg("z_y"), clReadBk);
    // The if line takes the colour of the outcome, green for true and maroon for false, while the
    // then branch is green and the else branch maroon either way.
    QCOMPARE(r.p.lineFont(8), less ? clGreen : clMaroon);
    QCOMPARE(r.p.lineFont(9), clGreen);
    QCOMPARE(r.p.lineFont(10), clMaroon);
    QCOMPARE(r.p.lineFont(11), clMaroon);
    // The test step only chooses where to go. z_min is not filled until the chosen branch runs.
    QCOMPARE(f.NextStep, less ? 10 : 20);

    r.next();  // the branch
    QCOMPARE(r.at("z_min"), min);
    QCOMPARE(r.bg("z_min"), clYellow);
    // A branch reads a single variable: x when x < y and y otherwise. The cell of the other one
    // goes back to the idle colour.
    QCOMPARE(r.bg(less ? "z_x" : "z_y"), clReadBk);
    QCOMPARE(r.bg(less ? "z_y" : "z_x"), clInfoBk);
    QCOMPARE(r.p.lineFont(8), less ? clGreen : clMaroon);  // kept until the writeln

    r.next();  // writeln
    QCOMPARE(r.p.linesColoured(clBlack).size(), 13);
    QCOMPARE(r.bg("z_min"), clYellow);
    r.finish();
    QCOMPARE(r.states, QList<int>({0, 1, 2, less ? 10 : 20, 60, 70}));
    // One entry shorter than the states, because the closing state 70 highlights no line.
    QCOMPARE(r.lines, QList<int>({6, 7, 8, less ? 9 : 11, 12}));
    QCOMPARE(r.screen(), QStringList({"Введите x и y: " + echo, "Минимум = " + min, kEnd, ""}));
    for (const char* c : {"z_x", "z_y", "z_min"}) {
      QCOMPARE(r.at(c), QStringLiteral("?!"));
      QCOMPARE(r.bg(c), clInfoBk);
    }
    // Ending the run resets the cells to "?!" but leaves the lesson's variable with its last
    // value.
    QCOMPARE(f.x_min, min.toInt());
  }

  // An automatic run waits in the input form with the timer off and the window
  // blocked, and goes on one period after the form closes.
  void minOfTwoAutomatic() {
    MinOfTwo::TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    probe::Probe p(&f);
    bool timerDuringInput = true, autoDuringInput = false;
    QString buttonsDuringInput;
    ModalAnswerer answer({[&](QWidget* w) {
      // The timer and button states are copied while the dialog is up, since by the time the step
      // returns the timer is running again.
      timerDuringInput = f.Timer1->Enabled();
      autoDuringInput = f.Auto;
      buttonsDuringInput = p.buttons();
      // The window system's clicks on Stop and Pause do not reach the blocked window.
      for (const char* b : {"bbStop", "bbPauseAuto"}) {
        QWidget* button = p.widget(QString::fromLatin1(b));
        // The click goes to the native window at the button's mapped position, so Qt's modal
        // blocking applies to it. A click sent to the button widget itself would go past that
        // check.
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, button->mapTo(&f, button->rect().center()));
      }
      typeXY(QStringLiteral("2"), QStringLiteral("1"))(w);
    }});
    p.click(QStringLiteral("bbAuto"));
    // Pressing Auto runs the first step at once, so the next state is already 1 and the timer
    // waits to run it.
    QCOMPARE(f.NextStep, 1);
    QVERIFY(f.Timer1->Enabled());
    // The handler is called directly instead of waiting for a real period. The call returns only
    // after the dialog has closed.
    f.Timer1Timer();  // the input step
    QVERIFY(answer.done());
    QVERIFY(!timerDuringInput);
    QVERIFY(autoDuringInput);
    QCOMPARE(buttonsDuringInput, QStringLiteral("00101"));
    QVERIFY(f.Timer1->Enabled());  // re-armed by the step's end
    QVERIFY(f.Auto);
    QCOMPARE(f.NextStep, 2);
    QCOMPARE(p.caption(QStringLiteral("z_x")), QStringLiteral("2"));
    // Since 2 < 1 is false, the four remaining ticks run states 2, 20, 60 and 70. The last one
    // ends the run and turns the timer off.
    for (int k = 0; k < 4; ++k) f.Timer1Timer();
    QCOMPARE(p.buttons(), QStringLiteral("10010"));
    QVERIFY(!f.Timer1->Enabled());
    QCOMPARE(p.screenLines(), QStringList({"Введите x и y: 2 1", "Минимум = 1", kEnd, ""}));
    // The same kind of click reaches the window once no dialog is up.
    QWidget* start = p.widget(QStringLiteral("bbStart"));
    // Without this proof that such clicks work, the ignored clicks on Stop and Pause above would
    // show nothing.
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, start->mapTo(&f, start->rect().center()));
    QCOMPARE(p.buttons(), QStringLiteral("01101"));
    p.click(QStringLiteral("bbStop"));
    f.close();
  }

  void powerOfTwo_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QStringList>("printed");  // the lines after the prompt
    // The first printed line is the result of the first loop, and the rest are the running values
    // of the second. For 3 that is 8, then 2, 4, 8. With n at 0 or below neither loop runs, and x
    // = 1 is all that is printed.
    QTest::newRow("3") << "3"
                       << "3" << QStringList{"x = 8", "x = 2", "x = 4", "x = 8"};
    QTest::newRow("1") << "1"
                       << "1" << QStringList{"x = 2", "x = 2"};
    QTest::newRow("0") << "0"
                       << "0" << QStringList{"x = 1"};
    QTest::newRow("negative") << "-5"
                              << "-5" << QStringList{"x = 1"};
    QTest::newRow("hex with blanks") << "  $2"
                                     << "2" << QStringList{"x = 4", "x = 2", "x = 4"};
  }
  void powerOfTwo() {
    QFETCH(QString, typed);
    QFETCH(QString, n);
    QFETCH(QStringList, printed);
    PowerOfTwo::TForm1 f;
    Run r(f);
    AnswerScript script({typed});
    r.start();
    r.next();
    QCOMPARE(script.prompts, QStringList{"Введите N: "});
    QCOMPARE(r.at("z_n"), n);
    QCOMPARE(r.bg("z_n"), clYellow);
    // The screen keeps the text as it was typed, so "  $2" stays there in full while the cell
    // shows 2.
    QCOMPARE(r.screen().value(0), "Введите N: " + typed);
    QVERIFY(r.to(5));
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>({8, 9}));
    QCOMPARE(r.at("z_i"), QStringLiteral("1"));
    QVERIFY(r.to(60));
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>({12, 13, 14, 15, 16}));
    r.finish();

    // A negative n makes both for loops run zero times.
    const int k = qMax(0, n.toInt());
    // For n = 3 this gives 0, 1, 2, 5, then 10, 30 three times, then 40, 50, 60, then 70, 80, 90
    // three times, then 100, which is 23 states in all.
    const QList<int> states = QList<int>{0, 1, 2, 5} + repeat({10, 30}, k) + QList<int>{40, 50, 60} +
                              repeat({70, 80, 90}, k) + QList<int>{100};
    QCOMPARE(r.states, states);
    // States 30 and 90 step the loop variable, so they highlight the loop header again. The final
    // 100 is cut off by mid() below, since it records no line.
    const QMap<int, int> lineOf{{0, 5},   {1, 6},   {2, 7},   {5, 8},   {10, 9},  {30, 8}, {40, 10},
                                {50, 11}, {60, 12}, {70, 14}, {80, 15}, {90, 12}, {100, 0}};
    QCOMPARE(r.lines, linesOf(states.mid(0, states.size() - 1), lineOf));
    QCOMPARE(r.screen(), (QStringList{"Введите N: " + typed} + printed + QStringList{kEnd, ""}));
    QCOMPARE(r.p.linesColoured(clBlack).size(), 17);
  }

  // Doubling wraps at 32 bits; the cells show the loop variable one past n.
  void powerOfTwoWraps() {
    // 2 to the power 31 is one more than the largest signed 32-bit value and shows as -2147483648.
    // One more doubling shifts the last bit out and leaves 0.
    for (const auto& [typed, x] : {std::pair{"31", "-2147483648"}, std::pair{"32", "0"}}) {
      PowerOfTwo::TForm1 f;
      Run r(f);
      AnswerScript script({QString::fromLatin1(typed)});
      r.start();
      QVERIFY(r.to(40));
      QCOMPARE(r.at("z_x"), QString::fromLatin1(x));
      QCOMPARE(r.bg("z_x"), clReadBk);
      // The counter is stepped once more before the loop is left, so input 31 leaves 32 in the
      // cell.
      QCOMPARE(r.at("z_i"), QString::number(QString::fromLatin1(typed).toInt() + 1));
      QCOMPARE(r.bg("z_i"), clInfoBk);
      QCOMPARE(r.screen().value(1), QStringLiteral("x = ") + QString::fromLatin1(x));
    }
  }

  void factorialFor_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("5") << "5"
                       << "5! = 120";
    QTest::newRow("4") << "4"
                       << "4! = 24";
    QTest::newRow("0") << "0"
                       << "0! = 1";
    QTest::newRow("1") << "1"
                       << "1! = 1";
    QTest::newRow("negative") << "-3"
                              << "-3! = 1";
    QTest::newRow("12") << "12"
                        << "12! = 479001600";
    // 13! is 6227020800. Taking off 4294967296, which is 2 to the power 32, leaves 1932053504.
    QTest::newRow("13 wraps") << "13"
                              << "13! = 1932053504";
    // The factors up to 34 hold 17 + 8 + 4 + 2 + 1 = 32 twos, so the low 32 bits are all zero.
    QTest::newRow("34 is 0") << "34"
                             << "34! = 0";
  }
  void factorialFor() {
    QFETCH(QString, typed);
    FactorialFor::TForm1 f;
    Run r(f);
    AnswerScript script({typed});
    r.start();
    QVERIFY(r.to(5));
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>({8, 9}));
    // The loop starts at 2, and the cell shows this value even when n is too small for the body to
    // run.
    QCOMPARE(r.at("z_i"), QStringLiteral("2"));
    QCOMPARE(r.bg("z_f"), clInfoBk);
    QVERIFY(r.to(40));
    const int n = typed.toInt();
    // For n = 5 the counter ends at 6. For n below 2 the body never runs and the counter keeps its
    // starting value.
    QCOMPARE(r.at("z_i"), QString::number(n >= 2 ? n + 1 : 2));
    QCOMPARE(r.bg("z_f"), clReadBk);
    QCOMPARE(r.bg("z_n"), clInfoBk);  // the printing step reads only f
    QCOMPARE(r.bg("z_i"), clInfoBk);
    r.finish();

    // The body runs for i from 2 to n, which is n - 1 times, or not at all for n below 2. For 5
    // the pair 10, 30 comes four times.
    const QList<int> states = QList<int>{0, 1, 2, 5} + repeat({10, 30}, qMax(0, n - 1)) + QList<int>{40, 70};
    QCOMPARE(r.states, states);
    const QMap<int, int> lineOf{{0, 5}, {1, 6}, {2, 7}, {5, 8}, {10, 9}, {30, 8}, {40, 10}};
    QCOMPARE(r.lines, linesOf(states.mid(0, states.size() - 1), lineOf));
    QFETCH(QString, result);
    QCOMPARE(r.screen(), QStringList({"Введите N: " + typed, result, kEnd, ""}));
  }

  void factorialForLoopCells() {
    FactorialFor::TForm1 f;
    Run r(f);
    AnswerScript script({"4"});
    r.start();
    // The second argument asks for the second visit to state 10, by which time f is 1 * 2 * 3 = 6.
    QVERIFY(r.to(10, 2));  // f := f * i with i = 3
    QCOMPARE(r.at("z_f"), QStringLiteral("6"));
    QCOMPARE(r.bg("z_f"), clYellow);
    QCOMPARE(r.bg("z_i"), clReadBk);
    r.next();  // i := 4
    QCOMPARE(r.at("z_i"), QStringLiteral("4"));
    QCOMPARE(r.bg("z_i"), clYellow);
    // Stepping the counter does not touch f, so its cell loses the yellow of the multiplication
    // before.
    QCOMPARE(r.bg("z_f"), clInfoBk);
  }

  void factorialWhile_data() {
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("shown");  // the dialog's text at each showing
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("result");
    QTest::newRow("4") << Answers{"4"} << QStringList{""} << 4 << "Факториал = 24";
    QTest::newRow("5") << Answers{"5"} << QStringList{""} << 5 << "Факториал = 120";
    QTest::newRow("0") << Answers{"0"} << QStringList{""} << 0 << "Факториал = 1";
    QTest::newRow("1") << Answers{"1"} << QStringList{""} << 1 << "Факториал = 1";
    // The dialog opens three times: empty at first, then with the refused -3, and again with -3
    // after a showing that gave no number. The 3 is then accepted.
    QTest::newRow("negative refused") << Answers{"-3", std::nullopt, "3"} << QStringList{"", "-3", "-3"} << 3
                                      << "Факториал = 6";
    QTest::newRow("13 wraps") << Answers{"13"} << QStringList{""} << 13 << "Факториал = 1932053504";
    QTest::newRow("34 is 0") << Answers{"34"} << QStringList{""} << 34 << "Факториал = 0";
  }
  void factorialWhile() {
    QFETCH(Answers, answers);
    QFETCH(int, n);
    FactorialWhile::TForm1 f;
    Run r(f);
    AnswerScript script(answers);
    r.start();
    r.next();
    QTEST(script.shown, "shown");
    // A single next() has to use up all the answers, because the repeated asking happens inside
    // the one input step.
    QVERIFY(script.usedUp());
    QCOMPARE(r.at("z_n"), QString::number(n));
    QVERIFY(r.to(30));
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>({8, 9, 10, 11, 12}));
    QCOMPARE(r.bg("z_n"), clReadBk);
    QCOMPARE(r.bg("z_f"), clInfoBk);
    // For 0 and 1 the condition n > 1 fails at the first test, so there is no body to step
    // through.
    if (n > 1) {
      r.next();  // f := f * n
      // f starts at 1, so the first product is n itself.
      QCOMPARE(r.at("z_f"), QString::number(n));
      QCOMPARE(r.bg("z_f"), clYellow);
      QCOMPARE(r.bg("z_n"), clReadBk);
      r.next();  // n := n - 1
      QCOMPARE(r.at("z_n"), QString::number(n - 1));
      QCOMPARE(r.bg("z_n"), clYellow);
      QCOMPARE(r.bg("z_f"), clInfoBk);
    }
    QVERIFY(r.to(40));
    // The loop counts n down to 1, so 4 ends at 1, while an input of 0 never enters the loop and
    // stays 0.
    QCOMPARE(r.at("z_n"), QString::number(qMin(n, 1)));
    QCOMPARE(r.bg("z_f"), clReadBk);
    QCOMPARE(r.bg("z_n"), clInfoBk);
    QCOMPARE(r.p.linesColoured(clBlack).size(), 14);
    r.finish();

    // The test in state 30 runs once more than the body. For n = 4 there is one test on entry and
    // three rounds of 10, 20, 30, the last of which ends in the failing test.
    const QList<int> states = QList<int>{0, 1, 5, 30} + repeat({10, 20, 30}, qMax(0, n - 1)) + QList<int>{40, 70};
    QCOMPARE(r.states, states);
    const QMap<int, int> lineOf{{0, 5}, {1, 6}, {5, 7}, {10, 10}, {20, 11}, {30, 8}, {40, 13}};
    QCOMPARE(r.lines, linesOf(states.mid(0, states.size() - 1), lineOf));
    QFETCH(QString, result);
    // Only the accepted answer is echoed. Refused ones leave nothing on the screen.
    QCOMPARE(r.screen(), QStringList({"Введите N: " + answers.last().value(), result, kEnd, ""}));
  }

  void tabulateFunction() {
    TabulateFunction::TForm1 f;
    Run r(f);
    const QString pt = QLocale::system().decimalPoint();
    // When the run asks for a Russian locale, this makes sure that it really took effect and the
    // comma is being tested.
    if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("ru"))) QCOMPARE(pt, QStringLiteral(","));
    // The expected texts are written with a point and converted here, so the test passes under
    // either decimal separator.
    auto dec = [&pt](const char* s) { return QString::fromLatin1(s).replace(QLatin1Char('.'), pt); };
    r.start();
    QCOMPARE(r.screen(), QStringList({"      x      y", ""}));
    r.next();  // x := -5
    QCOMPARE(r.at("z_x"), QStringLiteral("-5"));
    QCOMPARE(r.bg("z_x"), clYellow);
    r.next();  // while x <= 5 do
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>({7, 8, 9, 10, 11, 12}));
    QCOMPARE(r.bg("z_x"), clReadBk);
    QCOMPARE(f.NextStep, 10);
    r.next();  // y := SQR(x) + 1
    QCOMPARE(r.at("z_y"), QStringLiteral("26"));
    QCOMPARE(r.bg("z_y"), clYellow);
    QCOMPARE(r.bg("z_x"), clReadBk);
    r.next();  // writeln
    // Both numbers are right-aligned in fields of 7 characters with one decimal.
    QCOMPARE(r.screen().value(1), dec("   -5.0   26.0"));
    QCOMPARE(r.bg("z_y"), clReadBk);
    r.next();  // x := x + 0.5
    QCOMPARE(r.at("z_x"), dec("-4.5"));
    QCOMPARE(r.bg("z_y"), clInfoBk);
    QVERIFY(r.to(10, 2));
    // At x = -4.5, y is 20.25 + 1 = 21.25. The cell shows it in full, while the printed row rounds
    // it to 21.3.
    QCOMPARE(r.at("z_y"), dec("21.25"));  // the cell shows the full value

    // From -5 to 5 in steps of 0.5 there are 21 points, so the test succeeds 21 times and fails on
    // the 22nd visit. Steps of 0.5 are exact in binary, so x reaches 5 and then 5.5 without drift.
    QVERIFY(r.to(30, 22));  // the last test: x = 5.5 ends the loop
    QCOMPARE(f.NextStep, 70);
    QCOMPARE(r.at("z_x"), dec("5.5"));
    QCOMPARE(r.bg("z_x"), clReadBk);
    // The failing test computes nothing, so y still holds the value for x = 5.
    QCOMPARE(r.at("z_y"), QStringLiteral("26"));
    QCOMPARE(r.bg("z_y"), clInfoBk);
    r.finish();

    const QList<int> states = QList<int>{0, 5} + repeat({30, 10, 15, 20}, 21) + QList<int>{30, 70};
    // That is 2 opening states, 21 rounds of 4, the last test and the end: 2 + 84 + 2 = 88.
    QCOMPARE(r.states.size(), 88);
    QCOMPARE(r.states, states);
    const QMap<int, int> lineOf{{0, 5}, {5, 6}, {10, 9}, {15, 10}, {20, 11}, {30, 7}};
    QCOMPARE(r.lines, linesOf(states.mid(0, 87), lineOf));
    QStringList screen{"      x      y"};
    // Written out by hand so that the rounding is checked too: 13.25 has to print as 13.3 and 7.25
    // as 7.3.
    const char* ys[] = {"26.0", "21.3", "17.0", "13.3", "10.0", "7.3",  "5.0",  "3.3",  "2.0",  "1.3", "1.0",
                        "1.3",  "2.0",  "3.3",  "5.0",  "7.3",  "10.0", "13.3", "17.0", "21.3", "26.0"};
    // The x values are multiples of one half and need no rounding at one decimal, so
    // QString::number can supply them. The separator is swapped before arg() pads each part to 7
    // characters.
    for (int k = 0; k < 21; ++k)
      screen
          << QStringLiteral("%1%2").arg(dec(qPrintable(QString::number(-5 + 0.5 * k, 'f', 1))), 7).arg(dec(ys[k]), 7);
    screen << kEnd << "";
    QCOMPARE(r.screen(), screen);
    QCOMPARE(r.screen().value(11), dec("    0.0    1.0"));  // x = 0 without a minus sign
    QCOMPARE(r.p.linesColoured(clBlack).size(), 13);
  }

  void realFormats_data() {
    QTest::addColumn<double>("v");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("row");  // v:7:1
    // 21.25 is exact in binary and so a true tie, which has to go up to 21.3. The negative tie
    // below moves away from zero as well, from -2.25 to -2.3.
    QTest::newRow("tie rounds away from zero") << 21.25 << "."
                                               << "21.25"
                                               << "   21.3";
    QTest::newRow("tie, small") << 1.25 << "."
                                << "1.25"
                                << "    1.3";
    QTest::newRow("negative tie") << -2.25 << "."
                                  << "-2.25"
                                  << "   -2.3";
    QTest::newRow("comma") << -4.5 << ","
                           << "-4,5"
                           << "   -4,5";
    QTest::newRow("comma tie") << 21.25 << ","
                               << "21,25"
                               << "   21,3";
    QTest::newRow("whole") << 26.0 << ","
                           << "26"
                           << "   26,0";
    QTest::newRow("zero") << 0.0 << "."
                          << "0"
                          << "    0.0";
    // The width is a minimum. A longer number is neither cut nor padded.
    QTest::newRow("wider than the field") << 12345678.5 << "."
                                          << "12345678.5"
                                          << "12345678.5";
  }
  void realFormats() {
    QFETCH(double, v);
    QFETCH(QString, point);
    // The separator is passed in, so these rows do not depend on the system locale.
    QTEST(scalar::RealToStr(v, point), "cell");
    QTEST(scalar::FormatReal(v, 7, 1, point), "row");
  }

  // Stop at any moment leaves every cell "?!" and idle, the listing black and
  // unhighlighted and the screen's lines followed by the end message; the next run
  // starts from the same state.
  void stop_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<int>("steps");    // clicks of Next after Start before Stop
    QTest::addColumn<bool>("tinted");  // some listing line is coloured before Stop
    QTest::addColumn<QStringList>("screen");
    // The row that tabulateFunction prints before Stop uses the system's decimal separator, so the
    // expected text has to as well.
    const QString row = QStringLiteral("   -5.0   26.0").replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    QTest::newRow("MinOfTwo after input")
        << Lesson::MinOfTwo << 1 << false << QStringList{"Введите x и y: 1 2", kEnd, ""};
    QTest::newRow("MinOfTwo in the branch")
        << Lesson::MinOfTwo << 2 << true << QStringList{"Введите x и y: 1 2", kEnd, ""};
    // After Start, 14 clicks run states 1, 2 and 5, three rounds of 10 and 30, then 40, 50, 60, 70
    // and 80. State 80 has just printed the second loop's first value, x = 2.
    QTest::newRow("PowerOfTwo, second loop")
        << Lesson::PowerOfTwo << 14 << true << QStringList{"Введите N: 3", "x = 8", "x = 2", kEnd, ""};
    QTest::newRow("FactorialFor, loop") << Lesson::FactorialFor << 5 << true << QStringList{"Введите N: 3", kEnd, ""};
    // Seven clicks run 5, 30, 10, 15, 20, 30 and 10, so one table row is on the screen and the
    // second y has just been computed.
    QTest::newRow("TabulateFunction, loop")
        << Lesson::TabulateFunction << 7 << true << QStringList{"      x      y", row, kEnd, ""};
    QTest::newRow("FactorialWhile, loop")
        << Lesson::FactorialWhile << 4 << true << QStringList{"Введите N: 3", kEnd, ""};
  }
  void stop() {
    QFETCH(Lesson, lesson);
    QFETCH(int, steps);
    auto f = makeForm(lesson);
    Run r(*f);
    // Two answers are ready, one for the run that is stopped and one for the second run. Both
    // kinds of input are set up for each lesson, and a lesson simply leaves alone the kind it does
    // not ask for.
    AnswerScript script({"3", "3"});
    ModalAnswerer typed({typeXY("1", "2"), typeXY("1", "2")});
    r.start();
    for (int k = 0; k < steps; ++k) r.next();
    // Fewer black lines than lines in all means that some line is coloured at this moment.
    QTEST(r.p.linesColoured(clBlack).size() < r.p.lineCount(), "tinted");
    r.p.click(QStringLiteral("bbStop"));
    QCOMPARE(r.p.buttons(), QStringLiteral("10010"));
    QCOMPARE(r.p.highlightedLine(), 0);
    QCOMPARE(r.p.linesColoured(clBlack).size(), r.p.lineCount());
    for (Cell* c : f->scalarCells) {
      QCOMPARE(c->text(), QStringLiteral("?!"));
      QCOMPARE(Background(c), clInfoBk);
    }
    QTEST(r.screen(), "screen");
    // With the next state back at 0 the following Start begins a new run instead of going on with
    // the stopped one.
    QCOMPARE(f->NextStep, 0);
    QVERIFY(!f->Auto);
    QVERIFY(!f->Timer1->Enabled());

    // A second run: the first step clears the screen; no old value shows.
    r.start();
    // What is left is the first step's own line and the empty line after it; the output and end
    // message of the stopped run are gone.
    QCOMPARE(r.screen().size(), 2);
    for (Cell* c : f->scalarCells) QCOMPARE(c->text(), QStringLiteral("?!"));
    r.finish();
    // The last entry is the empty line after the message. value() gives an empty string for a
    // position outside the list, so a short screen fails the comparison instead of crashing.
    QCOMPARE(r.screen().value(r.screen().size() - 2), kEnd);
  }
};

QTEST_MAIN(ScalarTest)
#include "test_scalar.moc"
