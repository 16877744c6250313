// The lesson shell: step control, listing, cells, screen and the common window,
// driven through a small step engine that exists only here.
#include <QDrag>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>
#include <climits>

#include "arith.h"
#include "cells.h"
#include "entry.h"
#include "lessonform.h"
#include "probe.h"
#include "random.h"

using namespace shell;

namespace {

// program t; var i: integer; begin for i := 1 to 2 do write(i:3); end.
class CountForm : public LessonForm {
 public:
  // Static, so the constructor can hand it to the base class before the object exists, and
  // listingShowsTextAsStored can read the same text without going through a window.
  static WindowDescription description() {
    WindowDescription d;
    d.caption = QStringLiteral("Проверка");
    d.clientSize = QSize(900, 600);
    d.taskText = QStringLiteral("Задание: проверить оболочку.");
    d.programText = {QStringLiteral("program t;"),      QStringLiteral("var "),
                     QStringLiteral("  i: integer;"),   QStringLiteral(""),
                     QStringLiteral("begin"),           QStringLiteral("  for i := 1 to 2 do\t"),
                     QStringLiteral("    write(i:3);"), QStringLiteral("end.")};
    // The numbers are the left and top edge; cellFrame and commonWindow expect this cell at
    // QRect(67, 179, 60, 57).
    d.scalarCells = {{QStringLiteral("z_i"), 67, 179}};
    d.arrayCells = {{QStringLiteral("za0"), 10, 78}, {QStringLiteral("za1"), 67, 78}};
    d.captions = {{QStringLiteral("Label1"), QStringLiteral("I:"), 40, 199, 21, 29}};
    return d;
  }
  CountForm() : LessonForm(description()) {
    BuildListing();
    CodeColor({4, 6});
    FinishCreate();
  }
  int32_t x_i = 0;
  // Goes up in each case of DoStep and is never reset, so it runs on over several runs of one
  // form.
  int steps = 0;

  // Each call runs the one case named by NextStep, and Go names the case for the following call. A
  // whole run takes the cases 0, 10, 20, 10, 20, 30: six steps, with x_i going 1, 2, 3. There is
  // no default, so an unlisted state changes nothing.
  void DoStep() override {
    switch (NextStep) {
      case 0:
        SelectLine(6);
        ++steps;
        // The screen is cleared by the first step and not by the stop, so the output of a finished
        // run stays readable until the next one begins.
        output.Clear();
        x_i = 1;
        ShowValue(cell(QStringLiteral("z_i")), IntToStr(x_i), true);
        CodeColor({6, 7});
        Go(10);
        break;
      case 10:
        SelectLine(7);
        ++steps;
        MarkRead(cell(QStringLiteral("z_i")));
        // Colours the array cell without giving it a value.
        MarkWrite(arrayCells[0]);
        output.Write(FormatInt(x_i, 3));
        Go(20);
        break;
      case 20:
        SelectLine(6);
        ++steps;
        x_i = wrapAdd(x_i, 1);
        ShowValue(cell(QStringLiteral("z_i")), IntToStr(x_i), true);
        // x_i has already been raised here: 2 leads back to the write, 3 leaves the loop for the
        // closing step.
        Go(x_i > 2 ? 30 : 10);
        break;
      case 30:
        // The closing step selects no line, which is why a run of six steps highlights only five.
        // It ends the run through the same handler as the Stop button, and that sets NextStep back
        // to 0.
        ++steps;
        bbStopClick();
        break;
    }
  }
};

// Notes every drag object the application delivers an event to (its deletion included).
class DragWatch : public QObject {
 public:
  // A filter on the application object sees events for the other objects of the main thread before
  // they do. Qt drops the filter when this object is destroyed, so a watch lasts as long as its
  // scope.
  DragWatch() { qApp->installEventFilter(this); }
  // Only ever goes from false to true; the closing test also sets it from its guard timer.
  bool dragged = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // The base class returns false, so the event still reaches its receiver and watching changes
    // nothing.
    if (qobject_cast<QDrag*>(watched)) dragged = true;
    return QObject::eventFilter(watched, e);
  }
};

// Makes line breaks visible: a text ending in a break shows as "T|", one without as "T".
QString screenText(const ScreenText& s) { return s.text(QStringLiteral("|")); }

}  // namespace

// Qt Test runs each private slot as a test, apart from the reserved names and those ending in
// _data. Most tests build their own CountForm on the stack, so no state passes from one to the
// next.
class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(); }
  // Runs after every test and every data row. A window left alive fails the test that left it, so
  // tests with heap windows or tool tips must see them deleted before they return.
  void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

  void freshWindowIsIdle() {
    CountForm f;
    probe::Probe p(&f);
    // One digit a button in the order Start, Next, Stop, Auto, Pause, with 1 for enabled. Idle is
    // 10010, stepping by hand 01101, an automatic run 00101.
    QCOMPARE(p.buttons(), QStringLiteral("10010"));
    QCOMPARE(p.highlightedLine(), 0);
    QVERIFY(!f.Auto);
    QVERIFY(!f.Timer1->Enabled());
    QCOMPARE(f.Timer1->Interval(), 1000);
    QCOMPARE(f.NextStep, 0);
    for (const char* c : {"z_i", "za0", "za1"}) {
      QCOMPARE(p.caption(QString::fromLatin1(c)), QStringLiteral("?!"));
      QCOMPARE(p.background(QString::fromLatin1(c)), clInfoBk);
    }
    // The highlight and the tint are separate: no line is selected yet, but the constructor's tint
    // is there.
    QCOMPARE(p.linesColoured(clBlue), QList<int>({4, 6}));
  }

  // Scripts of events with the window's state after the last one:
  // s start, n next, x stop, a auto, p pause, t timer tick.
  void stateTable_data() {
    // Qt Test calls the _data function first, then the test once a row. QFETCH and QTEST find a
    // column by its name, so the names here must match those used in stateTable.
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<bool>("autoRun");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("nextStep");

    QTest::newRow("start") << "s"
                           << "01101" << false << false << 1 << 10;
    QTest::newRow("start next") << "sn"
                                << "01101" << false << false << 2 << 20;
    // Pause after a manual start switches to the automatic run: the timer goes on, but no step is
    // taken, so the count stays at 1.
    QTest::newRow("start pause") << "sp"
                                 << "00101" << true << true << 1 << 10;
    QTest::newRow("start pause tick") << "spt"
                                      << "00101" << true << true << 2 << 20;
    QTest::newRow("start pause pause") << "spp"
                                       << "01101" << false << false << 1 << 10;
    // Auto takes the first step at once and does not wait for a tick.
    QTest::newRow("auto") << "a"
                          << "00101" << true << true << 1 << 10;
    QTest::newRow("auto tick") << "at"
                               << "00101" << true << true << 2 << 20;
    QTest::newRow("auto pause") << "ap"
                                << "01101" << false << false << 1 << 10;
    QTest::newRow("auto pause next") << "apn"
                                     << "01101" << false << false << 2 << 20;
    // The second pause resumes the automatic run from where it stood, again without a step of its
    // own.
    QTest::newRow("auto pause pause") << "app"
                                      << "00101" << true << true << 1 << 10;
    // Stopping is not a step: the count stays at 1 while NextStep returns to 0.
    QTest::newRow("start stop") << "sx"
                                << "10010" << false << false << 1 << 0;
    QTest::newRow("auto stop") << "ax"
                               << "10010" << false << false << 1 << 0;
    QTest::newRow("auto tick stop") << "atx"
                                    << "10010" << false << false << 2 << 0;
    // One step from Start and five from Next reach the case that stops by itself, so the buttons
    // are back to idle without a click on Stop.
    QTest::newRow("start to end") << "snnnnn"
                                  << "10010" << false << false << 6 << 0;
    QTest::newRow("auto to end") << "attttt"
                                 << "10010" << false << false << 6 << 0;
    // Six steps of the first run and one of the second; Start does not reset the counter.
    QTest::newRow("auto, end, start") << "attttts"
                                      << "01101" << false << false << 7 << 10;
    // Step 1 by Start, step 2 by the tick, steps 3 to 6 by Next; the two pauses only turn the
    // automatic run on and off.
    QTest::newRow("mixed to end") << "sptpnnnn"
                                  << "10010" << false << false << 6 << 0;
    QTest::newRow("start after stop") << "snxs"
                                      << "01101" << false << false << 3 << 10;
  }
  void stateTable() {
    QFETCH(QString, events);
    CountForm f;
    probe::Probe p(&f);
    for (QChar e : events) {
      switch (e.toLatin1()) {
        case 's': p.click(QStringLiteral("bbStart")); break;
        case 'n': p.click(QStringLiteral("bbNext")); break;
        case 'x': p.click(QStringLiteral("bbStop")); break;
        case 'a': p.click(QStringLiteral("bbAuto")); break;
        case 'p': p.click(QStringLiteral("bbPauseAuto")); break;
        case 't':
          // The tick is a direct call, which would go through even with the timer off. This check
          // keeps a script from ticking where a real timer could not.
          QVERIFY2(f.Timer1->Enabled(), "a tick needs the timer on");
          f.Timer1Timer();
          break;
      }
    }
    // QTEST compares with the value of the named column in the current row.
    QTEST(p.buttons(), "buttons");
    QTEST(f.Auto, "autoRun");
    QTEST(f.Timer1->Enabled(), "timer");
    QTEST(f.steps, "steps");
    QTEST(f.NextStep, "nextStep");
  }

  void disabledButtonsTakeNoClick() {
    CountForm f;
    probe::Probe p(&f);
    p.click(QStringLiteral("bbNext"));
    p.click(QStringLiteral("bbPauseAuto"));
    p.click(QStringLiteral("bbStop"));
    // These three are the zeros of 10010. The screen is still its single empty line, so no end
    // message was written either.
    QCOMPARE(f.steps, 0);
    QCOMPARE(p.screenLines(), QStringList({QString()}));
  }

  void stateWithoutCaseDoesNothing() {
    CountForm f;
    probe::Probe p(&f);
    p.click(QStringLiteral("bbAuto"));
    // Auto has switched the timer on; with it off before the call, the last check shows that a
    // state without a case does not start it again.
    f.Timer1->SetEnabled(false);
    f.NextStep = 999;
    f.DoStep();
    QCOMPARE(f.steps, 1);
    QCOMPARE(p.highlightedLine(), 6);
    QVERIFY(!f.Timer1->Enabled());
  }

  void fullRunAndStopAtAnyMoment_data() {
    QTest::addColumn<int>("nexts");
    QTest::addColumn<QStringList>("screen");
    const QString end = kEndMessage;
    // Nothing is written before the stop, so the message is the first row and a line break follows
    // it. After a written row, as in the next entries, the message ends the text without a break.
    QTest::newRow("after start") << 0 << QStringList{end, QString()};
    QTest::newRow("after first write") << 1 << QStringList{"  1", end};
    // Start runs case 0, then the three clicks run 10, 20 and 10, so both numbers are written but
    // the loop has not been left.
    QTest::newRow("in the loop") << 3 << QStringList{"  1  2", end};
    QTest::newRow("to the end") << 5 << QStringList{"  1  2", end};
  }
  void fullRunAndStopAtAnyMoment() {
    QFETCH(int, nexts);
    CountForm f;
    probe::Probe p(&f);
    p.click(QStringLiteral("bbStart"));
    for (int k = 0; k < nexts; ++k) p.click(QStringLiteral("bbNext"));
    // In the row with five clicks the run has already stopped itself; a second stop taking effect
    // would show as a second end message.
    p.click(QStringLiteral("bbStop"));  // disabled once the run has ended
    QCOMPARE(p.buttons(), QStringLiteral("10010"));
    QCOMPARE(p.highlightedLine(), 0);
    QTEST(p.screenLines(), "screen");
    // Stopping turns the whole listing black, the blue lines included.
    QCOMPARE(p.linesColoured(clBlack).size(), p.lineCount());
    for (const char* c : {"z_i", "za0", "za1"}) {
      QCOMPARE(p.caption(QString::fromLatin1(c)), QStringLiteral("?!"));
      QCOMPARE(p.background(QString::fromLatin1(c)), clInfoBk);
    }
    QVERIFY(f.x_i >= 1);  // the variables keep their values
    // The next run starts at the first case and clears the screen.
    p.click(QStringLiteral("bbStart"));
    // Case 0 clears the screen and sets x_i to 1 anew, so neither the old output nor the old value
    // is left.
    QCOMPARE(p.screenLines(), QStringList({QString()}));
    QCOMPARE(p.caption(QStringLiteral("z_i")), QStringLiteral("1"));
  }

  void highlightSequence() {
    CountForm f;
    probe::Probe p(&f);
    // The lines are for, write, for, write, for; the sixth step selects none.
    QCOMPARE(probe::runToEnd(p), QList<int>({6, 7, 6, 7, 6}));
    QCOMPARE(f.steps, 6);
  }

  // The automatic run in real time: one step per second, counted from the end of
  // each step; enabling the running timer again does not restart its period.
  void automaticPace() {
    CountForm f;
    QElapsedTimer clock;
    p_clickAuto(f);
    clock.start();
    // Half of the period passes before the timer is enabled again. If that restarted it, the step
    // would come after about 1500 ms and miss the upper limit of 1300.
    QTest::qWait(500);
    f.Timer1->SetEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(f.steps, 2, 2000);
    // restart returns the time so far and sets the clock to zero, so the second measurement begins
    // at the step just seen.
    const qint64 first = clock.restart();
    QVERIFY2(first >= 950 && first <= 1300, qPrintable(QString::number(first)));
    QTRY_COMPARE_WITH_TIMEOUT(f.steps, 3, 2000);
    const qint64 second = clock.elapsed();
    QVERIFY2(second >= 950 && second <= 1300, qPrintable(QString::number(second)));
    probe::Probe(&f).click(QStringLiteral("bbStop"));
    QVERIFY(!f.Timer1->Enabled());
  }

  void closingDuringAutoRunStopsStepping() {
    // On the heap because the attribute makes Qt delete the window after the close; an object on
    // the stack would be destroyed twice.
    auto* f = new CountForm;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    QPointer<CountForm> alive(f);
    probe::Probe(f).click(QStringLiteral("bbAuto"));
    f->close();
    // The deletion happens in the event loop, which this macro keeps running while it waits.
    // Waiting also lets cleanup find no window.
    QTRY_VERIFY(alive.isNull());
  }

  void listingShowsTextAsStored() {
    CountForm f;
    probe::Probe p(&f);
    const QStringList text = CountForm::description().programText;
    QCOMPARE(p.lineCount(), text.size());
    QCOMPARE(f.listing.LineCount(), text.size());
    // Positions and sizes are compared below, so the window is shown first and its layout settled.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const int h = f.listing.LineHeight();
    QVERIFY(h > 20);
    for (int n = 1; n <= text.size(); ++n) {
      QCOMPARE(p.lineText(n), text[n - 1]);
      QWidget* code = p.widget(QStringLiteral("code%1").arg(n));
      auto* gutter = qobject_cast<QLabel*>(p.widget(QStringLiteral("gutter%1").arg(n)));
      QCOMPARE(gutter->text(), QString::number(n));
      QCOMPARE(code->height(), h);  // the empty line too
      QCOMPARE(code->y(), (n - 1) * h);
      QCOMPARE(gutter->y(), code->y());
      QCOMPARE(gutter->palette().color(QPalette::WindowText), clLineNo);
      QCOMPARE(code->width(), f.CodePanel->width());
    }
    // The copy tab holds the same lines and cannot be edited.
    QCOMPARE(f.Memo1->toPlainText().split(QLatin1Char('\n')), text);
    QVERIFY(f.Memo1->isReadOnly());
    f.close();
  }

  void selectLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("highlighted");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("first") << 1 << 1;
    QTest::newRow("last") << 8 << 8;
    QTest::newRow("past the end") << 9 << 0;
    QTest::newRow("negative") << -3 << 0;
  }
  void selectLine() {
    QFETCH(int, line);
    CountForm f;
    probe::Probe p(&f);
    // A line is highlighted first, so the rows expecting 0 show that an earlier highlight is taken
    // away, not merely that none appears.
    f.SelectLine(5);
    f.SelectLine(line);
    QTEST(p.highlightedLine(), "highlighted");
  }

  void highlightAndTintAreIndependent() {
    CountForm f;
    probe::Probe p(&f);
    f.SelectLine(6);
    f.CodeColor({6, 7});
    QCOMPARE(p.highlightedLine(), 6);
    f.SetLineColor(7, clGreen);
    f.SetLineColor(6, clMaroon);
    f.SelectLine(7);
    QCOMPARE(p.lineFont(7), clGreen);
    QCOMPARE(p.lineFont(6), clMaroon);
    f.CodeColor({});
    QCOMPARE(p.linesColoured(clBlack).size(), 8);
    QCOMPARE(p.highlightedLine(), 7);

    f.CodeColor({{4, 8}, 200, 255});  // members past the last line are ignored
    // The later call wins where both sets name a line: 4 to 8 turn blue, then 7 and 8 take the
    // loop colour, leaving 4 to 6.
    f.LoopCodeColor({7, 8, 300});
    QCOMPARE(p.linesColoured(clBlue), QList<int>({4, 5, 6}));
    QCOMPARE(p.linesColoured(clLoop), QList<int>({7, 8}));
    // Unlike CodeColor, an empty set here does not take back the earlier colour.
    f.LoopCodeColor({});
    QCOMPARE(p.linesColoured(clLoop), QList<int>({7, 8}));
  }

  void setMembership() {
    // An inner pair is a range with both ends included, so {3, 5} also holds 4. Members run from 0
    // to 255; values outside are dropped.
    qq s{0, {3, 5}, 255, 256, -1, 1000};
    QVERIFY(s.contains(0) && s.contains(3) && s.contains(4) && s.contains(5) && s.contains(255));
    QVERIFY(!s.contains(2) && !s.contains(6) && !s.contains(256) && !s.contains(-1) && !s.contains(1000));
    QVERIFY(qq{}.empty());
  }

  void cellStates() {
    CountForm f;
    Cell* c = f.cell(QStringLiteral("z_i"));
    MarkRead(c);
    // With false only the text changes, and the cell keeps the colour it had from the read mark;
    // with true it also turns yellow.
    ShowValue(c, QStringLiteral("7"), false);
    QCOMPARE(c->text(), QStringLiteral("7"));
    QCOMPARE(Background(c), clReadBk);
    ShowValue(c, IntToStr(-5), true);
    QCOMPARE(c->text(), QStringLiteral("-5"));
    QCOMPARE(Background(c), clYellow);
    // States without a colour of their own leave the cell as it was.
    for (TCellState other : {2, -2, 100}) {
      CellColor(c, other);
      QCOMPARE(Background(c), clYellow);
    }
    MarkRead(c);
    QCOMPARE(Background(c), clReadBk);
    UnMark(c);
    QCOMPARE(Background(c), clInfoBk);
    QCOMPARE(FontColor(c), clMaroon);
  }

  // A framed cell, from the outside in: the single-line border, the raised bevel (light
  // above and left, shadow right and below), a band of the cell's own colour.
  void cellFrame_data() {
    QTest::addColumn<bool>("written");
    QTest::newRow("idle") << false;
    QTest::newRow("written") << true;
  }
  void cellFrame() {
    QFETCH(bool, written);
    CountForm f;
    Cell* c = f.cell(QStringLiteral("z_i"));
    ShowValue(c, QStringLiteral("7"), written);
    const TColor fill = written ? clYellow : clInfoBk;
    QCOMPARE(c->geometry(), QRect(67, 179, 60, 57));
    QCOMPARE(c->text(), QStringLiteral("7"));
    const QImage img = c->grab().toImage();
    QCOMPARE(img.size(), QSize(60, 57));
    // Pixels count from 0, so a cell 60 wide and 57 high ends at 59 and 56.
    const int r = 59, b = 56;  // the right and bottom pixel
    auto at = [&img](int x, int y) { return TColor(img.pixel(x, y)); };
    for (int x : {0, 1, 30, r - 1, r}) {
      QCOMPARE(at(x, 0), clWindowFrame);
      QCOMPARE(at(x, b), clWindowFrame);
    }
    for (int y : {0, 1, 28, b - 1, b}) {
      QCOMPARE(at(0, y), clWindowFrame);
      QCOMPARE(at(r, y), clWindowFrame);
    }
    // The light edge stops at r - 2, and on the left at b - 2, because the corners at top right
    // and bottom left belong to the shadow, as the next two loops check.
    for (int x : {1, 2, 30, r - 2}) QCOMPARE(at(x, 1), clBtnHighlight);
    for (int y : {1, 2, 28, b - 2}) QCOMPARE(at(1, y), clBtnHighlight);
    for (int y : {1, 28, b - 1}) QCOMPARE(at(r - 1, y), clBtnShadow);
    for (int x : {1, 30, r - 1}) QCOMPARE(at(x, b - 1), clBtnShadow);
    for (int k : {2, 10, 30, r - 2}) {
      QCOMPARE(at(k, 2), fill);
      QCOMPARE(at(k, b - 2), fill);
    }
    for (int k : {2, 10, 28, b - 2}) {
      QCOMPARE(at(2, k), fill);
      QCOMPARE(at(r - 2, k), fill);
    }
    // Border, bevel and band take one pixel each on every side, which leaves 60 - 6 = 54 by 57 - 6
    // = 51 for the text.
    QCOMPARE(c->contentsRect(), QRect(3, 3, 54, 51));

    // An unframed cell is the bare label in its own colour.
    Cell* bare = MakeCell(&f, QStringLiteral("bare"), QRect(0, 0, 81, 81), 64, false);
    MarkWrite(bare);
    const QImage plain = bare->grab().toImage();
    // Even the corner and edge pixels are yellow, so neither a border nor a bevel is drawn.
    for (QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(80, 80), QPoint(40, 0), QPoint(0, 40)})
      QCOMPARE(TColor(plain.pixel(p)), clYellow);
  }

  void wideCaptionFitsItsCell() {
    CountForm f;
    Cell* c = f.cell(QStringLiteral("z_i"));
    // The longest text a 32-bit integer can have, eleven characters. The font shrinks to fit it,
    // and the check after the short caption shows that it grows back to 40 pixels.
    ShowValue(c, QStringLiteral("-2147483648"), true);
    QVERIFY(QFontMetrics(c->font()).horizontalAdvance(c->text()) <= c->contentsRect().width());
    ShowValue(c, QStringLiteral("?!"), false);
    QCOMPARE(c->font().pixelSize(), 40);
  }

  // Screen operations: a = Add, w = Write, r<n> = Write to row n, c = Clear; the
  // argument follows a colon; the text shown with | for line breaks.
  void screenRules_data() {
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << QStringList{} << "" << 0;
    // Add on an empty screen leaves a break after its text, while after a written row, as in
    // "12|T", it does not. The count leaves out the empty part after a final break.
    QTest::newRow("add T") << QStringList{"a:T"} << "T|" << 1;
    QTest::newRow("add T, add U") << QStringList{"a:T", "a:U"} << "T|U|" << 2;
    QTest::newRow("two writes") << QStringList{"w:1", "w:2"} << "12" << 1;
    QTest::newRow("two writes, add T") << QStringList{"w:1", "w:2", "a:T"} << "12|T" << 2;
    QTest::newRow("row, ln, ln, row") << QStringList{"w:r1", "a:", "a:", "w:r2"} << "r1||r2|" << 3;
    QTest::newRow("row, ln, end") << QStringList{"w:r1", "a:", "a:E"} << "r1||E|" << 3;
    QTest::newRow("row, end") << QStringList{"w:r1", "a:E"} << "r1|E" << 2;
    QTest::newRow("add empty on empty") << QStringList{"a:"} << "|" << 1;
    // Write joins the last row even when a break follows it, so the 5 lands behind the prompt and
    // not on a new row.
    QTest::newRow("prompt then typed") << QStringList{"a:x = ", "w:5"} << "x = 5|" << 1;
    // Rows count from 1: the three empty adds make the rows, and r2 fills the middle one.
    QTest::newRow("matrix rows") << QStringList{"c:", "a:", "a:", "a:", "r2: 1 2", "a:R"} << "| 1 2||R|" << 4;
    // Writing to a row that does not exist is ignored; no rows are added to reach it.
    QTest::newRow("write to missing row") << QStringList{"a:", "r5:x"} << "|" << 1;
    QTest::newRow("clear") << QStringList{"a:T", "w:x", "c:"} << "" << 0;
  }
  void screenRules() {
    QFETCH(QStringList, ops);
    ScreenText s;
    for (const QString& op : ops) {
      const QString kind = op.section(QLatin1Char(':'), 0, 0);
      // Takes everything after the first colon, spaces included, so " 1 2" keeps its leading
      // space.
      const QString arg = op.section(QLatin1Char(':'), 1);
      if (kind == QLatin1String("a"))
        s.add(arg);
      else if (kind == QLatin1String("w"))
        s.write(arg);
      else if (kind == QLatin1String("c"))
        s.clear();
      else
        s.writeToRow(kind.mid(1).toInt(), arg);
    }
    QTEST(screenText(s), "text");
    QTEST(s.lineCount(), "count");
  }

  void screenMemoShowsTheModelReadOnly() {
    CountForm f;
    f.output.Write(QStringLiteral("ab"));
    f.output.Add(QString());
    f.output.Add(QStringLiteral("cd"));
    // The same sequence as "row, ln, end" above: the final break shows as a fourth, empty line of
    // the memo.
    QCOMPARE(probe::Probe(&f).screenLines(), QStringList({"ab", "", "cd", ""}));
    QVERIFY(f.mOut->isReadOnly());
    QVERIFY(f.mOut->textInteractionFlags() & Qt::TextSelectableByMouse);
  }

  void numberFormats_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("one digit") << 7 << 3 << "  7";
    QTest::newRow("100") << 100 << 3 << "100";
    // The width is a minimum: short numbers are padded on the left, and longer ones are never cut.
    QTest::newRow("1000") << 1000 << 3 << "1000";
    QTest::newRow("-1") << -1 << 3 << " -1";
    QTest::newRow("two digits in 5") << 42 << 5 << "   42";
    // Written as a subtraction because 2147483648 does not fit an int and so cannot simply be
    // negated. Width 0 means no padding.
    QTest::newRow("plain") << -2147483647 - 1 << 0 << "-2147483648";
  }
  void numberFormats() {
    QFETCH(int, value);
    QFETCH(int, width);
    QTEST(FormatInt(value, width), "text");
  }

  void wrapAroundArithmetic() {
    // Overflow of a plain int is undefined in C++; these functions define it as wrapping at 32
    // bits. So 65536 * 65536 is 2^32 and gives 0, and INT_MAX * 2 is 2^32 - 2 and gives -2.
    QCOMPARE(wrapAdd(INT_MAX, 1), INT_MIN);
    QCOMPARE(wrapSub(INT_MIN, 1), INT_MAX);
    QCOMPARE(wrapMul(65536, 65536), 0);
    QCOMPARE(wrapMul(INT_MAX, 2), -2);
    QCOMPARE(wrapMul(-3, 7), -21);
  }

  void scriptedRandom() {
    // Scripted values are brought into the range asked for: 104 in 100 gives 4, and -1 in 10 gives
    // 9, not a negative number. With the three used up, later calls still stay in range, and a
    // range of 0 gives 0.
    ScriptRandom({5, 104, -1});
    QCOMPARE(Random(100), 5);
    QCOMPARE(Random(100), 4);
    QCOMPARE(Random(10), 9);
    for (int k = 0; k < 200; ++k) {
      const int v = Random(5);
      QVERIFY(v >= 0 && v < 5);
    }
    QCOMPARE(Random(0), 0);
  }

  void commonWindow() {
    CountForm f;
    probe::Probe p(&f);
    f.show();
    CentreOnDesktop(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.windowTitle(), QStringLiteral("Проверка"));
    QCOMPARE(f.size(), QSize(900, 600));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(f.minimumSize(), f.maximumSize());
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
    const QPoint centre = f.frameGeometry().center();
    const QPoint desk = f.screen()->availableGeometry().center();
    // Halving odd sizes rounds, so the two centres may differ by a pixel in each direction.
    QVERIFY((centre - desk).manhattanLength() <= 2);
    QCOMPARE(f.PageControl1->currentIndex(), 0);
    QCOMPARE(f.PageControl1->tabText(0), QStringLiteral("Демонстрация"));
    QCOMPARE(f.PageControl1->tabText(1), QStringLiteral("Скопировать текст программы"));
    QCOMPARE(qobject_cast<QLabel*>(p.widget(QStringLiteral("Label4")))->text(),
             QStringLiteral("Задание: проверить оболочку."));
    for (const char* name : {"Label3", "Label8", "Label1"}) QVERIFY(!p.widget(QString::fromLatin1(name))->isEnabled());
    const QList<QPair<QString, QRect>> buttons = {{"bbStart", {0, 1, 81, 40}},
                                                  {"bbNext", {81, 1, 75, 40}},
                                                  {"bbStop", {156, 1, 75, 40}},
                                                  {"bbAuto", {249, 1, 81, 40}},
                                                  {"bbPauseAuto", {330, 1, 81, 40}}};
    for (const auto& [name, geom] : buttons) QCOMPARE(p.widget(name)->geometry(), geom);
    QCOMPARE(p.widget(QStringLiteral("z_i"))->geometry(), QRect(67, 179, 60, 57));
    QCOMPARE(f.Panel8->width(), 387);
    QCOMPARE(p.widget(QStringLiteral("Panel5"))->height(), 266);

    // A run goes on while the second tab is shown.
    p.click(QStringLiteral("bbStart"));
    f.PageControl1->setCurrentIndex(1);
    p.click(QStringLiteral("bbNext"));
    QCOMPARE(f.steps, 2);
    f.close();
  }

  // Selected text in a memo is not dragged: pressing on the selection and leaving the
  // box with the button down selects anew (scrolling past the edge), and afterwards the
  // window takes clicks as before. Mouse input goes through the window, as a hand's does.
  void selectionIsNotDragged_data() {
    QTest::addColumn<QString>("memo");
    QTest::newRow("screen") << "mOut";
    QTest::newRow("program text") << "Memo1";
  }
  void selectionIsNotDragged() {
    QFETCH(QString, memo);
    CountForm f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    probe::Probe p(&f);
    QWindow* window = f.windowHandle();
    auto* box = f.findChild<QPlainTextEdit*>(memo);
    // The screen starts empty, so a short run and its stop give it the end message to select from.
    // The program text is on the second tab, which must be in front to receive the mouse.
    if (memo == QLatin1String("mOut")) {
      p.click(QStringLiteral("bbStart"));
      p.click(QStringLiteral("bbStop"));
    } else {
      f.PageControl1->setCurrentIndex(1);
    }
    // Presses come long enough after the double click not to count as a third click
    // (the interval made short to keep the test quick).
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // A failed check returns from the test at once; the guard still puts the application-wide
    // interval back for the tests that follow.
    const auto restore =
        qScopeGuard([interval] { QGuiApplication::styleHints()->setMouseDoubleClickInterval(interval); });
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
    const int pause = 150;
    // A double click on the first line's second character selects its word.
    QTextCursor at(box->document());
    // The cursor position is the left edge of a character, and the four pixels added below move
    // the point into the character itself.
    at.setPosition(memo == QLatin1String("mOut") ? 0 : 1);
    const QPoint word = box->viewport()->mapTo(&f, box->cursorRect(at).center() + QPoint(4, 0));
    QTest::mouseDClick(window, Qt::LeftButton, {}, word);
    const QString selected = box->textCursor().selectedText();
    QVERIFY(!selected.isEmpty());

    // Notes any drag: one that returns at once leaves its object to be deleted later;
    // one whose loop would hold the test is ended by the guard.
    DragWatch watch;
    QTimer guard;
    // A drag can run its own event loop inside the mouse move, so the code below would not
    // continue. The timer still fires in that loop, records the drag and cancels it.
    connect(&guard, &QTimer::timeout, &f, [&] {
      if (f.findChild<QDrag*>()) {
        watch.dragged = true;
        QDrag::cancel();
      }
    });
    guard.start(10);
    QTest::qWait(pause);
    QTest::mousePress(window, Qt::LeftButton, {}, word, pause);
    const QPoint above = box->mapTo(&f, QPoint(box->width() / 2, -40));
    for (int k = 1; k <= 10; ++k) {
      // Ten even moves lead from the word to a point 40 pixels above the box; the wait after each
      // lets scrolling and the guard timer run.
      QTest::mouseMove(window, word + (above - word) * k / 10, 20);
      QTest::qWait(20);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, above);
    QTest::qWait(50);
    QVERIFY(!watch.dragged);
    QVERIFY(!f.findChild<QDrag*>());
    QVERIFY(box->textCursor().selectedText() != selected);  // a new selection began at the press

    // The tab header and Start take their clicks.
    if (memo == QLatin1String("Memo1")) {
      QTabBar* tabs = f.PageControl1->tabBar();
      // Start is on the first tab, so the program text case has to go back there before it can
      // click it.
      QTest::mouseClick(window, Qt::LeftButton, {}, tabs->mapTo(&f, tabs->tabRect(0).center()), pause);
      QCOMPARE(f.PageControl1->currentIndex(), 0);
    }
    QTest::mouseClick(window, Qt::LeftButton, {}, f.bbStart->mapTo(&f, f.bbStart->rect().center()), pause);
    QCOMPARE(p.buttons(), QStringLiteral("01101"));
    QCOMPARE(f.NextStep, 10);
  }

  // The message loop ends once the main window has closed, whatever comes right after
  // the close and before the loop's next turn.
  void closingEndsTheMessageLoop_data() {
    QTest::addColumn<QString>("after");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("an event loop") << "event loop";
    QTest::newRow("a tool tip") << "tool tip";
    QTest::newRow("during an automatic run") << "auto";
  }
  void closingEndsTheMessageLoop() {
    QFETCH(QString, after);
    CountForm f;
    bool hung = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the loop does not end by itself, this ends it after five seconds with code 1, so the test
    // fails and does not hang.
    connect(&watchdog, &QTimer::timeout, [&hung] {
      hung = true;
      QCoreApplication::exit(1);
    });
    // Fires on the first turn of the loop inside RunMainWindow, so the close happens while that
    // loop is running.
    QTimer::singleShot(0, &f, [&] {
      if (after == QLatin1String("auto")) probe::Probe(&f).click(QStringLiteral("bbAuto"));
      f.close();
      if (after == QLatin1String("event loop")) {
        // A nested loop handles events for 50 ms after the close, before the outer loop gets its
        // turn.
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
      } else if (after == QLatin1String("tool tip")) {
        // The tool tip is a window of its own that opens after the main one has closed.
        QToolTip::showText(QPoint(20, 20), QStringLiteral("?"));
      }
    });
    watchdog.start(5000);
    const int code = RunMainWindow(*qApp, f);
    QVERIFY(!hung);
    QCOMPARE(code, 0);
    QVERIFY(!f.isVisible());
    // The one step is the one Auto takes on the click itself.
    QCOMPARE(f.steps, after == QLatin1String("auto") ? 1 : 0);  // no step after the close
    QVERIFY(!f.Timer1->Enabled());
    QToolTip::hideText();
    // Carries out pending deletions now, so that a tool tip still waiting to be deleted does not
    // fail cleanup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Return and keypad Enter press a focused step button as Space does: one step a press.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }
  void enterPressesTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    CountForm f;
    f.show();
    // Key presses go to the focused widget of the active window, so being visible is not enough
    // here.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    probe::Probe p(&f);
    const auto press = [&](QPushButton* b) {
      b->setFocus();
      // Sends the press and the release; the two are sent apart further down. The keys go to the
      // window, so the focus decides which button gets them.
      QTest::keyClick(f.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };
    press(f.bbStart);
    QCOMPARE(p.buttons(), QStringLiteral("01101"));
    QCOMPARE(f.steps, 1);
    press(f.bbNext);
    QCOMPARE(f.steps, 2);
    QCOMPARE(f.NextStep, 20);
    QCOMPARE(p.highlightedLine(), 7);
    // A press that is not released yet has not clicked.
    QTest::keyPress(f.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.steps, 2);
    QTest::keyRelease(f.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.steps, 3);
  }

  // The wheel over the tab headers leaves the tab as it is.
  void wheelOverTabsChangesNothing() {
    CountForm f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTabBar* tabs = f.PageControl1->tabBar();
    for (int tab : {0, 1}) {
      f.PageControl1->setCurrentIndex(tab);
      // Both directions are tried on both tabs, since on an end tab one of them would have nowhere
      // to go and prove nothing.
      for (int delta : {-120, 120}) {
        const QPointF at = tabs->tabRect(tab).center();
        QWheelEvent wheel(at, tabs->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(tabs, &wheel);
        QCOMPARE(f.PageControl1->currentIndex(), tab);
      }
    }
  }

  // Run with a Russian desktop: the toolkit's own menus speak Russian, the lesson's
  // captions do not change.
  void toolkitSpeaksTheDesktopsLanguage() {
    if (QLocale::system().language() != QLocale::Russian) QSKIP("needs a Russian desktop (test_shell_ru)");
    CountForm f;
    for (QPlainTextEdit* memo : {f.mOut, f.Memo1}) {
      // The caller owns the menu Qt creates here, so the pointer deletes it at the end of each
      // turn.
      std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
      QStringList entries;
      // Removes the shortcut mark & and the key text after the tab, leaving the bare words to
      // compare.
      for (QAction* a : menu->actions()) entries << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
      QVERIFY2(entries.contains(QStringLiteral("Копировать")), qPrintable(entries.join(u',')));
      QVERIFY2(entries.contains(QStringLiteral("Выделить всё")), qPrintable(entries.join(u',')));
    }
    const QStringList captions{f.bbStart->text(), f.bbNext->text(), f.bbStop->text(), f.bbAuto->text(),
                               f.bbPauseAuto->text()};
    QCOMPARE(captions, QStringList({"Start", "Next", "Stop", "Auto", "Pause"}));
  }

 private:
  // Declared outside the slots section so that Qt Test does not run it as a test.
  static void p_clickAuto(CountForm& f) { probe::Probe(&f).click(QStringLiteral("bbAuto")); }
};

// Provides main, which creates the application object and runs the tests. The moc file is included
// below because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
