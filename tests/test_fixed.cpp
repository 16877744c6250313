// The fixed-listing array lessons: the window, the step controls with their keyboard
// shortcuts, the copy action, the colouring routines and the step engines of
// SelectionSort, ArrayRandomFill, ArrayMaximum and ArrayMaximumIndex.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "ArrayMaximum/form.h"
#include "ArrayMaximumIndex/form.h"
#include "ArrayRandomFill/form.h"
#include "SelectionSort/form.h"
#include "clipboard.h"
#include "entry.h"
#include "fixedrun.h"
#include "random.h"

using namespace shell;
using fixedtest::Run;

namespace {

// Selects the form, its cells and its expectations in the data-driven tests, so that one test body
// can serve several lessons.
enum class Lesson { Sort, Fill, Max, MaxIndex };

// The four forms are different classes handled through their common base, hence the heap object.
// The caller owns it and must keep it alive as long as any Probe or Run built on it.
std::unique_ptr<fixed::FixedForm> makeForm(Lesson l) {
  switch (l) {
    case Lesson::Sort: return std::make_unique<SelectionSort::TForm1>();
    case Lesson::Fill: return std::make_unique<ArrayRandomFill::TForm1>();
    case Lesson::Max: return std::make_unique<ArrayMaximum::TForm1>();
    case Lesson::MaxIndex: return std::make_unique<ArrayMaximumIndex::TForm1>();
  }
  return nullptr;
}

// The names of the value cells a lesson shows: the array and x for each of them, plus the lesson's
// own variables. The fill lesson has no further ones. Tests use the list to check that a stopped
// or finished run leaves no cell coloured.
QStringList cellsOf(Lesson l) {
  QStringList c = fixedtest::arrayCells() << "xx";
  if (l == Lesson::Sort)
    c << "yy"
      << "lIMin"
      << "lTemp";
  if (l == Lesson::Max) c << "lMax";
  if (l == Lesson::MaxIndex) c << "liMax";
  return c;
}

// The fill loop draws these elements (each 2..5).
void scriptElements(const QList<int>& m) {
  std::vector<int32_t> draws;
  // The listing computes random(4)+2, so the draw is the element less 2: the elements 3 2 4 5 3
  // need the draws 1 0 2 3 1. An element outside 2..5 would ask for a draw that random(4) cannot
  // give.
  for (int v : m) draws.push_back(v - 2);
  ScriptRandom(draws);
}

// The highlights of the fill and print loops (states 0 to 6).
QList<int> fillAndPrintLines() {
  QList<int> l{6, 7};
  for (int k = 0; k < 5; ++k) l << 8 << 7;
  l << 9;
  for (int k = 0; k < 5; ++k) l << 10 << 9;
  return l;
}

// The search loop of the two maximum lessons: line 15 when m[x] beats the running
// maximum (strictly). Ends with the highlights of the result lines.
QList<int> maximumLines(const QList<int>& m, bool withIndex) {
  QList<int> l = fillAndPrintLines();
  l << 11 << 12 << 13;
  int best = 0;
  for (int x = 1; x < 5; ++x) {
    l << 14;
    if (m[x] > m[best]) {
      l << 15;
      best = x;
    }
    l << 13;
  }
  l << 16;
  if (withIndex) l << 17;
  return l;
}

// SelectionSort's highlights for the elements m; sorts m and counts the swaps.
QList<int> sortLines(QList<int>& m, int& swaps) {
  QList<int> l = fillAndPrintLines();
  l << 11 << 12;
  swaps = 0;
  for (int x = 0; x < 4; ++x) {
    l << 14 << 15;
    int imin = x;
    for (int y = x + 1; y < 5; ++y) {
      l << 16;
      // Strictly greater, so among equal elements the first stays the minimum and is not swapped
      // needlessly.
      if (m[imin] > m[y]) {
        l << 17;
        imin = y;
      }
      l << 15;
    }
    l << 18;
    if (imin != x) {
      l << 20 << 21 << 22;
      std::swap(m[x], m[imin]);
      ++swaps;
    }
    l << 12;
  }
  l << 25;
  for (int k = 0; k < 5; ++k) l << 26 << 25;
  return l;
}

// Cells hold text, so expected numbers are turned into strings before they are compared with
// captions.
QStringList texts(const QList<int>& m) {
  QStringList s;
  for (int v : m) s << QString::number(v);
  return s;
}

}  // namespace

// The macro specialises a Qt template and therefore stands at global scope, after the unnamed
// namespace has closed. Lesson travels through the data tables as a column type.
Q_DECLARE_METATYPE(Lesson)

class FixedTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(); }
  // The scripted draws and the clipboard writer are not tied to one form, so they are reset here
  // or they would leak into the next test. Objects waiting for deleteLater are destroyed before
  // the check, otherwise a window already given up would still be counted.
  void cleanup() {
    ScriptRandom({});
    fixed::SetClipboardWriter({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
  }

  void window_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("panel1");
    QTest::addColumn<int>("lines");
    // A width of -1 means that the width is not compared for that lesson; position and height
    // still are.
    QTest::addColumn<QRect>("lastLine");
    QTest::addColumn<int>("fontPx");
    // The numbers of the dark green lines. In the sort they are 12 to 24, the sorting loops
    // themselves; the other lessons have none.
    QTest::addColumn<QList<int>>("green");
    QTest::addColumn<QList<int>>("buttonLefts");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<bool>("copies");
    // Listed in the order in which window() looks the labels up, Label11, Label12, Label10, which
    // is not numerical.
    QTest::addColumn<QStringList>("furtherCaptions");
    QTest::newRow("SelectionSort") << Lesson::Sort << "Сортировка выбором (с условием)" << QSize(802, 634) << 350 << 27
                                   << QRect(7, 765, 320, 33) << 21
                                   << QList<int>{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}
                                   << QList<int>{9, 90, 165, 258, 338} << 6 << true
                                   << QStringList{"Y:", "IMIN:", "TEMP:"};
    QTest::newRow("ArrayRandomFill") << Lesson::Fill << "Ввод и вывод одномерного массива" << QSize(802, 561) << 350
                                     << 11 << QRect(10, 382, -1, 29) << 24 << QList<int>()
                                     << QList<int>{1, 82, 157, 250, 331} << 1 << true << QStringList();
    QTest::newRow("ArrayMaximum") << Lesson::Max
                                  << "Ввод и вывод одномерного массива, поиск максимального значения в  массиве"
                                  << QSize(970, 562) << 520 << 17 << QRect(4, 420, -1, 29) << 24 << QList<int>()
                                  << QList<int>{2, 83, 158, 237, 317} << 6 << false << QStringList{"MAX:"};
    QTest::newRow("ArrayMaximumIndex")
        << Lesson::MaxIndex << "Ввод и вывод одномерного массива, поиск максимального значения и его индекса в  массиве"
        << QSize(971, 593) << 520 << 18 << QRect(4, 456, -1, 29) << 24 << QList<int>()
        << QList<int>{9, 90, 165, 258, 338} << 6 << false << QStringList{"IMAX:"};
  }
  void window() {
    QFETCH(Lesson, lesson);
    QFETCH(int, lines);
    QFETCH(QRect, lastLine);
    QFETCH(QList<int>, buttonLefts);
    QFETCH(int, buttonTop);
    QFETCH(QStringList, furtherCaptions);
    auto f = makeForm(lesson);
    probe::Probe p(f.get());
    QTEST(f->windowTitle(), "caption");
    QTEST(f->size(), "size");
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(f->minimumSize(), f->maximumSize());
    QTEST(p.widget("Panel1")->width(), "panel1");

    // The listing: N fixed labels, black (the sort green), white, none highlighted.
    QCOMPARE(p.lineCount(), lines);
    QCOMPARE(f->LineCount(), lines);
    QCOMPARE(p.lineText(1), QStringLiteral("program lab1;"));
    QCOMPARE(p.lineText(lines), QStringLiteral("end."));
    QCOMPARE(p.lineText(7), QStringLiteral("  for x := 1 to 5 do "));
    QTEST(p.linesColoured(fixed::clDarkGreen), "green");
    // Black and green together must account for every line, so a label in a third colour fails
    // here even if the green ones are right.
    QCOMPARE(p.linesColoured(clBlack).size() + p.linesColoured(fixed::clDarkGreen).size(), lines);
    QCOMPARE(p.highlightedLine(), 0);
    for (int n = 1; n <= lines; ++n) {
      auto* l = qobject_cast<QLabel*>(p.widget(QStringLiteral("code%1").arg(n)));
      // codem is used from index 1, so that codem[n] is the label named code n and line numbers
      // need no shifting. mm below follows the same rule for the cells.
      QCOMPARE(l, f->codem[size_t(n)]);
      QCOMPARE(p.background(QStringLiteral("code%1").arg(n)), clWhite);
      QTEST(l->font().pixelSize(), "fontPx");
      QVERIFY(l->font().bold());
      QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));  // not cut
    }
    const QRect last = f->codem[size_t(lines)]->geometry();
    QCOMPARE(last.topLeft(), lastLine.topLeft());
    QCOMPARE(last.height(), lastLine.height());
    if (lastLine.width() > 0) QCOMPARE(last.width(), lastLine.width());

    // Cells: "?!" on the idle colour; the captions greyed.
    for (const QString& c : cellsOf(lesson)) {
      QCOMPARE(p.caption(c), QStringLiteral("?!"));
      QCOMPARE(p.background(c), clInfoBk);
      QCOMPARE(p.widget(c)->size(), QSize(81, 81));
    }
    for (int i = 1; i <= 5; ++i) QCOMPARE(f->mm[size_t(i)]->objectName(), QStringLiteral("m%1").arg(i));
    QCOMPARE(f->mm[3]->geometry(), QRect(179, 30, 81, 81));
    QCOMPARE(f->xx->parentWidget()->geometry(), QRect(6, 157, 89, 117));
    QStringList captions;
    // A name that does not yield a QLabel is skipped, so a lesson with fewer captions gives a
    // shorter list, and that list must equal the expected one exactly.
    for (const char* name : {"Label11", "Label12", "Label10"})
      if (auto* l = qobject_cast<QLabel*>(p.widget(QString::fromLatin1(name)))) {
        captions << l->text();
        QVERIFY(!l->isEnabled());
      }
    QCOMPARE(captions, furtherCaptions);

    // Buttons, screen, actions.
    QCOMPARE(p.buttons(), QStringLiteral("10010"));
    const char* names[] = {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"};
    for (int k = 0; k < 5; ++k) {
      QCOMPARE(p.widget(QString::fromLatin1(names[k]))->pos(), QPoint(buttonLefts[k], buttonTop));
      QCOMPARE(p.widget(QString::fromLatin1(names[k]))->height(), 43);
    }
    QCOMPARE(f->Memo1->toPlainText(), QString());
    QVERIFY(f->Memo1->isReadOnly());
    QCOMPARE(f->Memo1->palette().color(QPalette::Base), clCream);
    QTEST(f->findChild<QAction*>("ACopyCode") != nullptr, "copies");
    // Step 0 with no automatic run and a stopped timer is the idle state, the one to which Stop
    // and the end of a run return.
    QCOMPARE(f->NextStep, 0);
    QVERIFY(!f->Auto);
    QVERIFY(!f->Timer1->Enabled());
  }

  // SelectLine, TextColor and ArrayColor set every label they cover.
  void colouring() {
    ArrayMaximumIndex::TForm1 f;
    probe::Probe p(&f);
    f.SelectLine(18);
    QCOMPARE(p.highlightedLine(), 18);
    f.SelectLine(8);  // the statement beside its loop header: only its own label
    QCOMPARE(p.highlightedLine(), 8);
    QCOMPARE(p.widget("code7")->y(), p.widget("code8")->y());
    // The two labels share a row and may overlap by at most eight pixels.
    QVERIFY(p.widget("code7")->geometry().right() < p.widget("code8")->x() + 8);
    QCOMPARE(p.background("code7"), clWhite);
    QCOMPARE(p.widget("code15")->pos(), QPoint(325, 357));
    // A number outside 1..18 is not an error: it takes the highlight away and sets none, which is
    // how a highlight is cleared.
    for (int outside : {0, 19, -1}) {
      f.SelectLine(outside);
      QCOMPARE(p.highlightedLine(), 0);
    }

    f.TextColor({{7, 11}});  // line n blue when n + 1 is in the set
    QCOMPARE(p.linesColoured(clBlue), QList<int>({6, 7, 8, 9, 10}));
    f.SelectLine(6);  // the highlight keeps the font colour
    QCOMPARE(p.lineFont(6), clBlue);
    f.TextColor({12, 13});
    QCOMPARE(p.linesColoured(clBlue), QList<int>({11, 12}));
    f.TextColor({});
    QCOMPARE(p.linesColoured(clBlack).size(), 18);

    // The flag tells a written cell (true, yellow) from a read one (false). Each call returns the
    // other cells to idle, so m1 loses its yellow as soon as m3 is marked.
    f.ArrayColor(1, true);
    f.ArrayColor(3, false);
    Run r(f);
    QCOMPARE(r.array(clReadBk), QStringList({"m3"}));
    QCOMPARE(r.array(clInfoBk), QStringList({"m1", "m2", "m4", "m5"}));
    f.ArrayColor(5, true);
    QCOMPARE(r.array(clYellow), QStringList({"m5"}));
    for (int none : {0, 6, -3}) {
      // Cell 2 is marked first so that there is something to clear; without it the check would
      // pass even if the call with an index outside 1..5 did nothing.
      f.ArrayColor(2, true);
      f.ArrayColor(none, true);
      QCOMPARE(r.array(clInfoBk).size(), 5);
    }
  }

  // A key does what a click on its button does, and nothing while that is disabled;
  // the focused control (the screen memo) does not take the key first.
  void shortcuts_data() {
    QTest::addColumn<QString>("mode");  // idle, hand, auto: the state before the key
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("buttons");  // after the key
    // Starting with F5 or F7 runs the first step at once, which is why those rows have 1. Stopping
    // with F6 counts as 0 although it changes the state.
    QTest::addColumn<int>("steps");        // steps the key ran
    QTest::addColumn<bool>("autoRun");
    QTest::newRow("F8 idle") << "idle" << int(Qt::Key_F8) << "10010" << 0 << false;
    QTest::newRow("F8 by hand") << "hand" << int(Qt::Key_F8) << "01101" << 1 << false;
    QTest::newRow("F8 automatic") << "auto" << int(Qt::Key_F8) << "00101" << 0 << true;
    QTest::newRow("F6 idle") << "idle" << int(Qt::Key_F6) << "10010" << 0 << false;
    QTest::newRow("F6 by hand") << "hand" << int(Qt::Key_F6) << "10010" << 0 << false;
    QTest::newRow("F6 automatic") << "auto" << int(Qt::Key_F6) << "10010" << 0 << false;
    QTest::newRow("F5 idle") << "idle" << int(Qt::Key_F5) << "01101" << 1 << false;
    QTest::newRow("F5 by hand") << "hand" << int(Qt::Key_F5) << "01101" << 0 << false;
    QTest::newRow("F5 automatic") << "auto" << int(Qt::Key_F5) << "00101" << 0 << true;
    QTest::newRow("F7 idle") << "idle" << int(Qt::Key_F7) << "00101" << 1 << true;
    QTest::newRow("F7 by hand") << "hand" << int(Qt::Key_F7) << "01101" << 0 << false;
  }
  void shortcuts() {
    QFETCH(QString, mode);
    QFETCH(int, key);
    QFETCH(int, steps);
    ArrayRandomFill::TForm1 f;
    probe::Probe p(&f);
    // Qt delivers shortcuts to the active window, so the form has to be shown and activated before
    // a key is sent.
    QVERIFY(fixedtest::showActive(f));
    f.Memo1->setFocus();
    // Both routes end at step 2, because the click that starts a run performs a step itself: Start
    // and Next by hand, or Auto and one timer call. The checks can therefore share one value of
    // before.
    if (mode == QLatin1String("hand")) {
      p.click("bbStart");
      p.click("bbNext");
    } else if (mode == QLatin1String("auto")) {
      p.click("bbAuto");
      f.Timer1Timer();
    }
    const int before = mode == QLatin1String("idle") ? 0 : 2;
    QCOMPARE(f.NextStep, before);
    const QString buttonsBefore = p.buttons();
    const QStringList screenBefore = p.screenLines();
    QTest::keyClick(&f, Qt::Key(key));
    QTEST(p.buttons(), "buttons");
    // Zero steps alone does not mean that nothing happened, since F6 stops a run without stepping.
    // Only when the buttons are unchanged too must the screen and the step number be untouched.
    if (steps == 0 && p.buttons() == buttonsBefore) {  // the key did nothing at all
      QCOMPARE(p.screenLines(), screenBefore);
      QCOMPARE(f.NextStep, before);
    }
    QTEST(f.Auto, "autoRun");
    // The form is idle, either because it was stopped or because it had not been started. The end
    // message is expected only in the first case, and as nothing had been printed yet it stands on
    // the first screen line.
    if (p.buttons() == QLatin1String("10010")) {
      QCOMPARE(f.NextStep, 0);
      QVERIFY(!f.Timer1->Enabled());
      if (mode != QLatin1String("idle")) QCOMPARE(p.screenLines().value(0), fixedtest::kEnd);
    } else {
      QCOMPARE(f.NextStep, before + steps);
      // The timer runs exactly when the run is automatic; a run by hand must not have it ticking.
      QCOMPARE(f.Timer1->Enabled(), f.Auto);
    }
    f.close();
  }

  // Ctrl+C puts the listing on the clipboard, whatever has the focus, in every state.
  void copyListing() {
    SelectionSort::TForm1 f;
    probe::Probe p(&f);
    QVERIFY(fixedtest::showActive(f));
    p.click("bbAuto");
    f.Timer1Timer();
    f.Timer1Timer();
    // A focused text box normally handles Ctrl+C itself and copies its own selection. Focusing the
    // memo checks that the form's action gets the key first.
    f.Memo1->setFocus();
    f.Memo1->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const int state = f.NextStep;
    QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
    // The whole program, a valid one (imin declared, temp := m[x] ended by its
    // semicolon), each of its 27 lines followed by CR LF.
    const QStringList program{"program lab1;",
                              "var",
                              "  m: array[1..5] of integer;",
                              "  x, y, imin, temp: integer;",
                              "begin",
                              "  randomize;",
                              "  for x := 1 to 5 do ",
                              "    m[x] := random(4)+2;",
                              "  for x := 1 to 5 do ",
                              "    write(m[x]:5);",
                              "  writeln;",
                              "  for x := 1 to 4 do",
                              "  begin ",
                              "    imin  := x;",
                              "    for y := x+1 to 5 do",
                              "        if m[imin] > m[y] then",
                              "          imin := y;",
                              "    if imin <> x then",
                              "    begin ",
                              "      temp := m[x];",
                              "      m[x] := m[imin];",
                              "      m[imin] := temp;",
                              "    end;",
                              "  end;",
                              "  for x := 1 to 5 do ",
                              "    write(m[x]:5);",
                              "end."};
    // join puts CR LF between the lines only, so the last one is added by hand to end "end." as
    // well.
    QCOMPARE(QGuiApplication::clipboard()->text(), program.join("\r\n") + "\r\n");
    // The run goes on unchanged.
    QCOMPARE(f.NextStep, state);
    // Copying must not pause the run or take a step: mode, timer, buttons and highlight are as
    // they were.
    QVERIFY(f.Auto);
    QVERIFY(f.Timer1->Enabled());
    QCOMPARE(p.buttons(), QStringLiteral("00101"));
    QCOMPARE(p.highlightedLine(), 8);
    f.close();
  }

  void noCopyInMaximumLessons_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::newRow("ArrayMaximum") << Lesson::Max;
    QTest::newRow("ArrayMaximumIndex") << Lesson::MaxIndex;
  }
  void noCopyInMaximumLessons() {
    QFETCH(Lesson, lesson);
    auto f = makeForm(lesson);
    QVERIFY(fixedtest::showActive(*f));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The focus goes to a button, which has no copying of its own, so a changed clipboard could
    // only come from a shortcut of the form.
    f->bbStart->setFocus();
    QTest::keyClick(f.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    f->close();
  }

  // A clipboard that does not take the text: an error box, and the run goes on.
  void copyFailure() {
    ArrayRandomFill::TForm1 f;
    probe::Probe p(&f);
    QVERIFY(fixedtest::showActive(f));
    int tries = 0;
    // Returning false reports that the text was not taken. The lambda refers to the local counter
    // and must not be called once this test has returned; cleanup() replaces it with an empty
    // writer.
    fixed::SetClipboardWriter([&tries](const QString&) {
      ++tries;
      return false;
    });
    p.click("bbAuto");
    QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(tries, 1);
    // The key press has already returned while the box is still visible, so the box does not
    // block. It is found as a child of the form, by its object name.
    auto* box = f.findChild<QMessageBox*>("ClipboardError");
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(box->text().contains(QStringLiteral("буфер обмена")));
    QCOMPARE(f.NextStep, 1);
    QVERIFY(f.Timer1->Enabled());
    f.Timer1Timer();  // the automatic run goes on under the box
    QCOMPARE(f.NextStep, 2);
    QCOMPARE(p.highlightedLine(), 7);
    box->close();
    // The closed box is destroyed through a deferred deletion, which has to be delivered by hand
    // here because no event loop is running in between.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.findChild<QMessageBox*>("ClipboardError"));
    f.close();
  }

  // Stop at any point: every cell "?!" and idle, no highlight, the end message under
  // what the screen shows; the next run starts on a cleared screen.
  void stop_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<int>("steps");  // steps taken before Stop
    QTest::addColumn<QStringList>("screen");
    QTest::newRow("sort, after case 9") << Lesson::Sort << 26 << QStringList{fixedtest::row({3, 2, 4, 5, 3}), "", ""};
    QTest::newRow("fill, in the fill loop") << Lesson::Fill << 5 << QStringList{""};
    QTest::newRow("fill, in the print loop") << Lesson::Fill << 17 << QStringList{"    3    2"};
    QTest::newRow("maximum, in the search") << Lesson::Max << 28 << QStringList{fixedtest::row({3, 2, 4, 5, 3})};
    QTest::newRow("index, between the results")
        << Lesson::MaxIndex << 37 << QStringList{fixedtest::row({3, 2, 4, 5, 3}), "Максимум = 5"};
  }
  void stop() {
    QFETCH(Lesson, lesson);
    QFETCH(int, steps);
    QFETCH(QStringList, screen);
    auto f = makeForm(lesson);
    Run r(*f);
    // The draws are set before the start, since the fill loop consumes them while the steps run.
    scriptElements({3, 2, 4, 5, 3});
    r.start();
    while (r.steps() < steps) r.next();
    if (lesson == Lesson::Sort) QCOMPARE(f->NextStep, 10);
    // Stop has to remove the blue marking of the current loop but leave the lesson's fixed green
    // lines, so the green ones are noted before the click.
    const QList<int> greenBefore = r.p.linesColoured(fixed::clDarkGreen);
    r.p.click("bbStop");
    QCOMPARE(r.p.buttons(), QStringLiteral("10010"));
    QCOMPARE(r.p.highlightedLine(), 0);
    QVERIFY(fixedtest::allCellsIdle(r.p, cellsOf(lesson)));
    QCOMPARE(r.p.linesColoured(fixed::clDarkGreen), greenBefore);
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>());
    QCOMPARE(f->NextStep, 0);
    QVERIFY(!f->Timer1->Enabled());
    // Add: onto an empty last line (then a new empty last line), or after a line of text.
    QStringList expected = screen;
    // For example, an empty screen becomes the message and a new empty line, while "    3    2"
    // keeps its text and gets the message below it with nothing after.
    if (expected.last().isEmpty()) {
      expected.last() = fixedtest::kEnd;
      expected << QString();
    } else {
      expected << fixedtest::kEnd;
    }
    QCOMPARE(r.p.screenLines(), expected);
    r.start();
    QCOMPARE(r.p.screenLines(), QStringList({""}));
    QCOMPARE(r.p.highlightedLine(), 6);
  }

  void selectionSort_data() {
    QTest::addColumn<QList<int>>("m");
    // -1 leaves the count to the computed highlights. With equal elements there are 72 highlights
    // and 73 steps. The row 3 2 4 5 3 adds three new minimums and three swaps of three lines each:
    // 73 + 3 + 9 = 85.
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("swaps");
    QTest::addColumn<bool>("automatic");
    QTest::newRow("3 2 4 5 3") << QList<int>{3, 2, 4, 5, 3} << 85 << 3 << false;
    QTest::newRow("all equal") << QList<int>{4, 4, 4, 4, 4} << 73 << 0 << false;
    QTest::newRow("5 5 4 3 2, automatic") << QList<int>{5, 5, 4, 3, 2} << -1 << 2 << true;
    QTest::newRow("sorted") << QList<int>{2, 3, 3, 4, 5} << -1 << 0 << false;
  }
  void selectionSort() {
    QFETCH(QList<int>, m);
    QFETCH(int, steps);
    QFETCH(bool, automatic);
    SelectionSort::TForm1 f;
    Run r(f);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // sortLines works on this copy, because m is needed later in its original order for the draws
    // and for the first printed row.
    QList<int> sorted = m;
    int swaps = 0;
    const QList<int> lines = sortLines(sorted, swaps);
    QTEST(swaps, "swaps");
    scriptElements(m);
    r.start(automatic ? "bbAuto" : "bbStart");
    // The limit ends the loop if a run fails to return to idle; the comparisons after it then
    // report the failure instead of the test hanging.
    while (!r.idle() && r.steps() < 1000) {
      // Taken before the step, so state names the step that next() is about to run, and the checks
      // below look at what that step left on the form.
      const int state = f.NextStep;
      QCOMPARE(f.Timer1->Enabled(), automatic);
      r.next();
      if (state == 11) {  // the comparison: m[imin] and m[y] read
        QCOMPARE(r.array(clReadBk).size(), 2);
        QCOMPARE(r.bg("xx"), clInfoBk);
        QCOMPARE(r.bg("yy"), clInfoBk);
      }
      if (state == 16) {  // m[x] := m[imin]: cell x written, cell imin read
        QCOMPARE(r.array(clYellow).size(), 1);
        QCOMPARE(r.array(clReadBk).size(), 1);
      }
      // The third assignment of the swap, m[imin] := temp: one array cell is written and the value
      // comes from lTemp, so no array cell is marked as read.
      if (state == 17) {
        QCOMPARE(r.array(clYellow).size(), 1);
        QCOMPARE(r.array(clReadBk), QStringList());
        QCOMPARE(r.bg("lTemp"), clReadBk);
        QStringList shown = r.captions();
        QList<int> values;
        for (const QString& s : shown) values << s.toInt();
        std::sort(values.begin(), values.end());
        QList<int> expectedSorted = m;
        std::sort(expectedSorted.begin(), expectedSorted.end());
        QCOMPARE(values, expectedSorted);  // a swap keeps the values, none is lost
      }
      // The outer loop has just ended. x shows 5, one past its last pass of 4, and the cells are
      // already sorted; step 19 then sets x to 1 for the print loop.
      if (state == 18 && f.NextStep == 19) {
        QCOMPARE(r.at("xx"), QStringLiteral("5"));
        QCOMPARE(r.captions(), texts(sorted));
        QCOMPARE(f.ScrollBox1->verticalScrollBar()->value(), 0);  // never scrolled by the run
      }
      if (state == 19) QCOMPARE(r.at("xx"), QStringLiteral("1"));
    }
    QCOMPARE(r.lines, lines);
    // A complete run takes one step more than the highlights it records.
    QCOMPARE(r.steps(), lines.size() + 1);
    if (steps > 0) QCOMPARE(r.steps(), steps);
    QCOMPARE(r.p.screenLines(), QStringList({fixedtest::row(m), "", fixedtest::row(sorted), fixedtest::kEnd, ""}));
    QVERIFY(fixedtest::allCellsIdle(r.p, cellsOf(Lesson::Sort)));
    QCOMPARE(r.p.linesColoured(fixed::clDarkGreen).size(), 13);
    QVERIFY(!f.Timer1->Enabled());
    QVERIFY(!f.Auto);
    f.close();
  }

  // Swap steps with 5 5 4 3 2: the second swap (x = 2, imin = 4) stores 5 into m[4].
  void selectionSortSwapCells() {
    SelectionSort::TForm1 f;
    Run r(f);
    scriptElements({5, 5, 4, 3, 2});
    r.start();
    // The first comparison, with x and imin at 1 and y at 2, so cells 1 and 2 are the ones read.
    QVERIFY(r.to(11));
    QCOMPARE(r.array(clReadBk), QStringList({"m1", "m2"}));
    // The smallest element, 2, was in cell 5 and has changed places with the first 5: 5 5 4 3 2
    // has become 2 5 4 3 5.
    QVERIFY(r.to(17));  // x = 1, imin = 5
    QCOMPARE(r.captions(), QStringList({"2", "5", "4", "3", "5"}));
    QCOMPARE(r.array(clYellow), QStringList({"m5"}));
    // The second argument counts visits from the start of the run and not from the current
    // position: this is the second time step 16 runs, in the second swap.
    QVERIFY(r.to(16, 2));  // x = 2, imin = 4: cell 2 written, cell 4 read
    QCOMPARE(r.array(clYellow), QStringList({"m2"}));
    QCOMPARE(r.array(clReadBk), QStringList({"m4"}));
    QCOMPARE(r.bg("lTemp"), clInfoBk);
    QCOMPARE(r.at("lTemp"), QStringLiteral("5"));
    QVERIFY(r.to(17, 2));
    QCOMPARE(r.captions(), QStringList({"2", "3", "4", "5", "5"}));
    QCOMPARE(r.array(clYellow), QStringList({"m4"}));
    QCOMPARE(r.bg("lTemp"), clReadBk);
    // Step 14 is the test imin <> x. Both cells are read, both hold 3, and the next step is 18,
    // which passes over the swap steps 15 to 17.
    QVERIFY(r.to(14, 3));  // x = 3: m[3] = 4 is the smallest already, no swap
    QCOMPARE(r.bg("xx"), clReadBk);
    QCOMPARE(r.bg("lIMin"), clReadBk);
    QCOMPARE(r.at("lIMin"), QStringLiteral("3"));
    QCOMPARE(f.NextStep, 18);
  }

  void randomFill() {
    ArrayRandomFill::TForm1 f;
    Run r(f);
    const QList<int> m{5, 2, 3, 4, 2};
    scriptElements(m);
    r.start();
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>());
    QVERIFY(r.to(1));
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>({7, 8}));
    QCOMPARE(r.at("xx"), QStringLiteral("1"));
    QCOMPARE(r.bg("xx"), clYellow);
    QVERIFY(r.to(2, 3));  // m[3] drawn: its cell written, x idle
    QCOMPARE(r.at("m3"), QStringLiteral("3"));
    QCOMPARE(r.array(clYellow), QStringList({"m3"}));
    QCOMPARE(r.bg("xx"), clInfoBk);
    QCOMPARE(r.p.screenLines(), QStringList({""}));
    QVERIFY(r.to(4));
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>({9, 10}));
    QCOMPARE(r.captions(), texts(m));
    QVERIFY(r.to(5, 2));  // only the cell just printed is read
    QCOMPARE(r.array(clReadBk), QStringList({"m2"}));
    QCOMPARE(r.p.screenLines(), QStringList({"    5    2"}));
    // A for loop ends with its variable one past the limit: after the fifth pass x shows 6, which
    // selects no array cell, so all five are idle.
    QVERIFY(r.to(6, 5));  // after the last increment: x = 6 written, all array cells idle
    QCOMPARE(r.at("xx"), QStringLiteral("6"));
    QCOMPARE(r.bg("xx"), clYellow);
    QCOMPARE(r.array(clInfoBk).size(), 5);
    r.finish();
    QCOMPARE(r.lines, fillAndPrintLines());
    // The 23 highlights of the two loops and one closing step.
    QCOMPARE(r.steps(), 24);
    QCOMPARE(r.p.screenLines(), QStringList({fixedtest::row(m), fixedtest::kEnd}));
    // Each of the five numbers is printed with a width of 5.
    QCOMPARE(fixedtest::row(m).size(), 25);
    QCOMPARE(r.p.linesColoured(clBlack).size(), 11);
    QVERIFY(fixedtest::allCellsIdle(r.p, cellsOf(Lesson::Fill)));
  }

  void maximum_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QList<int>>("m");
    // The lines printed after the array row. Equal maximums give the index of the first: 2 3 4 5 5
    // gives 4, and 2 2 3 2 3 gives 3. In 5 2 3 4 2 the first element is never beaten, so the
    // assignment in the loop is not reached.
    QTest::addColumn<QStringList>("results");
    QTest::newRow("max 3 5 2 5 4") << Lesson::Max << QList<int>{3, 5, 2, 5, 4} << QStringList{"Максимум = 5"};
    QTest::newRow("max 5 2 3 4 2") << Lesson::Max << QList<int>{5, 2, 3, 4, 2} << QStringList{"Максимум = 5"};
    QTest::newRow("max 2 3 4 5 5") << Lesson::Max << QList<int>{2, 3, 4, 5, 5} << QStringList{"Максимум = 5"};
    QTest::newRow("max 2 2 2 2 2") << Lesson::Max << QList<int>{2, 2, 2, 2, 2} << QStringList{"Максимум = 2"};
    QTest::newRow("index 3 5 2 5 4") << Lesson::MaxIndex << QList<int>{3, 5, 2, 5, 4}
                                     << QStringList{"Максимум = 5", "Его индекс = 2"};
    QTest::newRow("index 5 2 3 4 2") << Lesson::MaxIndex << QList<int>{5, 2, 3, 4, 2}
                                     << QStringList{"Максимум = 5", "Его индекс = 1"};
    QTest::newRow("index 2 3 4 5 5") << Lesson::MaxIndex << QList<int>{2, 3, 4, 5, 5}
                                     << QStringList{"Максимум = 5", "Его индекс = 4"};
    QTest::newRow("index 2 2 3 2 3") << Lesson::MaxIndex << QList<int>{2, 2, 3, 2, 3}
                                     << QStringList{"Максимум = 3", "Его индекс = 3"};
  }
  void maximum() {
    QFETCH(Lesson, lesson);
    QFETCH(QList<int>, m);
    QFETCH(QStringList, results);
    // The two lessons share their step numbers but not what they remember: one keeps the largest
    // value in lMax, the other its position in liMax. The flag picks the expectation wherever they
    // differ.
    const bool index = lesson == Lesson::MaxIndex;
    const QString best = index ? "liMax" : "lMax";
    auto f = makeForm(lesson);
    Run r(*f);
    scriptElements(m);
    r.start();
    QVERIFY(r.to(7));  // writeln prints nothing
    QCOMPARE(r.p.screenLines(), QStringList({fixedtest::row(m)}));
    QVERIFY(r.to(8));
    QCOMPARE(r.at(best), index ? QStringLiteral("1") : QString::number(m[0]));
    QCOMPARE(r.bg(best), clYellow);
    // The value lesson starts from m[1] and so reads that cell; the index lesson starts from the
    // constant 1 and reads none.
    QCOMPARE(r.array(clReadBk), index ? QStringList() : QStringList({"m1"}));
    int running = 0;  // index of the running maximum
    for (int x = 2; x <= 5; ++x) {
      QVERIFY(r.to(10, x - 1));  // the comparison: two cells read, x idle
      const QString cellX = QStringLiteral("m%1").arg(x);
      // The index lesson compares two array elements, the one at the running index and m[x]. The
      // value lesson compares m[x] with lMax, so one array cell is read and lMax is marked as read
      // in place of the second.
      if (index)
        QCOMPARE(r.array(clReadBk), QStringList({QStringLiteral("m%1").arg(running + 1), cellX}));
      else
        QCOMPARE(r.array(clReadBk), QStringList({cellX}));
      QCOMPARE(r.bg(best), index ? clInfoBk : clReadBk);
      QCOMPARE(r.bg("xx"), clInfoBk);
      const bool greater = m[x - 1] > m[running];
      // Step 11 is the assignment and step 12 goes on to the next x. An equal element leads to 12,
      // so the first maximum is kept.
      QCOMPARE(f->NextStep, greater ? 11 : 12);
      if (greater) {
        running = x - 1;
        r.next();
        QCOMPARE(r.bg(best), clYellow);
        QCOMPARE(r.at(best), index ? QString::number(x) : QString::number(m[running]));
        // The index lesson copies x, so x is the cell read. The value lesson copies m[x], so the
        // array cell is read and x stays idle.
        QCOMPARE(r.bg("xx"), index ? clReadBk : clInfoBk);
        QCOMPARE(r.array(clReadBk), index ? QStringList() : QStringList({cellX}));
      }
    }
    // The step that prints the maximum. In the value lesson it reads lMax; in the index lesson
    // liMax stays idle, and in both no array cell is marked.
    QVERIFY(r.to(13));
    QCOMPARE(r.bg(best), index ? clInfoBk : clReadBk);
    QCOMPARE(r.array(clInfoBk).size(), 5);
    r.finish();
    QCOMPARE(r.lines, maximumLines(m, index));
    QCOMPARE(r.steps(), r.lines.size() + 1);
    // The array row is followed directly by the result lines: the listing's writeln ends the row
    // and adds no empty line between them.
    QCOMPARE(r.p.screenLines(), QStringList({fixedtest::row(m)}) + results + QStringList({fixedtest::kEnd}));
    QVERIFY(fixedtest::allCellsIdle(r.p, cellsOf(lesson)));
    // Every line is black again, so the finished run has left no loop marked blue.
    QCOMPARE(r.p.linesColoured(clBlack).size(), f->LineCount());
  }
};

QTEST_MAIN(FixedTest)
#include "test_fixed.moc"
