// ArrayKeyboardInput: reading m[1..5] with the integer input dialog and printing it;
// its own Start, after which "Pause" stays disabled.
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <optional>

#include "ArrayKeyboardInput/form.h"
#include "askinteger.h"
#include "entry.h"
#include "fixedrun.h"
#include "modal_answerer.h"

using namespace shell;
using fixedtest::Run;

namespace {

using Answers = QList<std::optional<QString>>;

const QStringList kCells{"m1", "m2", "m3", "m4", "m5", "xx"};

QString prompt(int k) { return QStringLiteral("Введите m[%1]: ").arg(k); }

// The highlights of a whole run but its last step.
QList<int> runLines() {
  QList<int> l{6};
  for (int k = 0; k < 5; ++k) l << 8 << 9 << 6;
  l << 11;
  for (int k = 0; k < 5; ++k) l << 12 << 11;
  return l;
}

}  // namespace

class FixedInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(); }
  void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

  void window() {
    ArrayKeyboardInput::TForm1 f;
    probe::Probe p(&f);
    QCOMPARE(f.windowTitle(), QStringLiteral("Ввод и вывод одномерного массива"));
    QCOMPARE(f.size(), QSize(825, 562));
    QCOMPARE(p.widget("Panel1")->width(), 375);
    QCOMPARE(p.widget("Panel5")->height(), 213);
    QCOMPARE(p.lineCount(), 13);
    QCOMPARE(p.lineText(8), QStringLiteral("    write('Введите m[',x,']: ');"));
    QCOMPARE(p.lineText(11), QStringLiteral("  for x := 1 to 5 do "));
    for (int n = 1; n <= 13; ++n) {
      QCOMPARE(f.codem[size_t(n)]->geometry(), QRect(10, 8 + 35 * (n - 1), 352, 33));
      QVERIFY(f.codem[size_t(n)]->fontMetrics().horizontalAdvance(p.lineText(n)) <= 352);
    }
    QCOMPARE(p.linesColoured(clBlack).size(), 13);
    QVERIFY(f.Memo1->palette().color(QPalette::Base) != clCream);
    QCOMPARE(p.widget("bbStart")->pos(), QPoint(16, 6));
    QCOMPARE(p.widget("bbPauseAuto")->pos(), QPoint(346, 6));
    QVERIFY(fixedtest::allCellsIdle(p, kCells));
    QVERIFY(!p.widget("lMax") && !p.widget("yy"));
    QCOMPARE(p.buttons(), QStringLiteral("10010"));
  }

  // Whole runs with scripted answers: what the screen, the cells and the listing show.
  void run_data() {
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("typed");  // the text accepted for m[1..5]
    QTest::addColumn<QList<int>>("m");
    QTest::addColumn<QStringList>("shown");  // the box's text at each showing
    QTest::newRow("plain") << Answers{"3", "1", "4", "1", "5"} << QStringList{"3", "1", "4", "1", "5"}
                           << QList<int>{3, 1, 4, 1, 5} << QStringList{"", "", "", "", ""};
    QTest::newRow("as typed") << Answers{" 12", "+12", "$0C", "0x0C", "-7"}
                              << QStringList{" 12", "+12", "$0C", "0x0C", "-7"} << QList<int>{12, 12, 12, 12, -7}
                              << QStringList{"", "", "", "", ""};
    QTest::newRow("refused, then wide") << Answers{std::nullopt, "abc",    std::nullopt, "-32001",    "-32000",
                                                   "-32002",     "123456", "-10000",     "2147483647"}
                                        << QStringList{"-32000", "-32002", "123456", "-10000", "2147483647"}
                                        << QList<int>{-32000, -32002, 123456, -10000, 2147483647}
                                        << QStringList{"", "", "abc", "abc", "-32001", "", "", "", ""};
  }
  void run() {
    QFETCH(Answers, answers);
    QFETCH(QStringList, typed);
    QFETCH(QList<int>, m);
    scalar::AnswerScript script(answers);
    ArrayKeyboardInput::TForm1 f;
    Run r(f);
    r.start();
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>({6, 7, 8, 9, 10}));
    QCOMPARE(r.at("xx"), QStringLiteral("1"));
    QCOMPARE(r.bg("xx"), clYellow);
    QVERIFY(r.to(1));
    QCOMPARE(r.p.screenLines(), QStringList({prompt(1), ""}));
    QCOMPARE(r.bg("xx"), clInfoBk);
    QVERIFY(r.to(2));  // the number in its cell, written; the text after the prompt
    QCOMPARE(r.at("m1"), QString::number(m[0]));
    QCOMPARE(r.array(clYellow), QStringList({"m1"}));
    QCOMPARE(r.p.screenLines(), QStringList({prompt(1) + typed[0], ""}));
    QVERIFY(r.to(3, 5));  // the last readln ends its line
    QCOMPARE(r.at("xx"), QStringLiteral("6"));
    QCOMPARE(r.array(clInfoBk).size(), 5);
    QVERIFY(r.to(4));
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>({11, 12}));
    QVERIFY(r.to(5, 2));
    QCOMPARE(r.array(clReadBk), QStringList({"m2"}));
    r.finish();

    QVERIFY(script.usedUp());
    QVERIFY(!script.overrun());
    QCOMPARE(script.captions.size(), answers.size());
    QCOMPARE(script.captions.first(), QStringLiteral("Ввод целого числа"));
    QTEST(script.shown, "shown");
    QCOMPARE(script.prompts.first(), prompt(1));
    QCOMPARE(script.prompts.last(), prompt(5));
    QCOMPARE(r.lines, runLines());
    QCOMPARE(r.steps(), 28);
    QStringList screen;
    for (int k = 1; k <= 5; ++k) screen << prompt(k) + typed[k - 1];
    screen << fixedtest::row(m) << fixedtest::kEnd << QString();
    QCOMPARE(r.p.screenLines(), screen);
    QVERIFY(fixedtest::allCellsIdle(r.p, kCells));
    QCOMPARE(r.p.linesColoured(clBlack).size(), 13);
    QCOMPARE(r.p.highlightedLine(), 0);
  }

  // Start (or F5) keeps "Pause" disabled for the whole run; Auto has it, and Pause,
  // Pause goes back to the automatic run.
  void pause() {
    scalar::AnswerScript script({"1", "2", "3", "4", "5", "1", "2", "3", "4", "5"});
    ArrayKeyboardInput::TForm1 f;
    Run r(f);
    r.start();
    while (!r.idle()) {
      QCOMPARE(r.p.buttons(), QStringLiteral("01100"));
      r.p.click("bbPauseAuto");  // disabled: takes no click
      QVERIFY(!f.Auto);
      r.next();
    }
    QCOMPARE(r.steps(), 28);
    r.start("bbAuto");
    QCOMPARE(r.p.buttons(), QStringLiteral("00101"));
    r.p.click("bbPauseAuto");
    QCOMPARE(r.p.buttons(), QStringLiteral("01101"));
    QVERIFY(!f.Timer1->Enabled());
    r.next();  // by hand
    r.p.click("bbPauseAuto");
    QCOMPARE(r.p.buttons(), QStringLiteral("00101"));
    QVERIFY(f.Auto);
    QVERIFY(f.Timer1->Enabled());
    r.finish();
    QCOMPARE(r.steps(), 28);
    QVERIFY(script.usedUp());
  }

  // The real dialog in an automatic run: the timer is off while it is open and the
  // window takes no shortcut; the run goes on one period after OK.
  void automaticWithDialog() {
    ArrayKeyboardInput::TForm1 f;
    probe::Probe p(&f);
    QVERIFY(fixedtest::showActive(f));
    p.click("bbAuto");
    f.Timer1Timer();
    QCOMPARE(f.NextStep, 2);
    bool timerWhileOpen = true;
    QString dialogPrompt;
    ModalAnswerer answer({[&](QWidget* w) {
      auto* d = qobject_cast<QInputDialog*>(w);
      QVERIFY(d);
      dialogPrompt = d->labelText();
      timerWhileOpen = f.Timer1->Enabled();
      QTest::keyClick(&f, Qt::Key_F6);  // the window is blocked: no Stop
      QTest::keyClicks(d->findChild<QLineEdit*>(), QStringLiteral(" 42"));
      QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Return);
    }});
    f.Timer1Timer();
    QVERIFY(answer.done());
    QCOMPARE(dialogPrompt, prompt(1));
    QVERIFY(!timerWhileOpen);
    QCOMPARE(f.NextStep, 3);
    QVERIFY(f.Auto);
    QVERIFY(f.Timer1->Enabled());
    QCOMPARE(f.Timer1->Interval(), 1000);
    QCOMPARE(p.caption("m1"), QStringLiteral("42"));
    QCOMPARE(p.screenLines(), QStringList({prompt(1) + " 42", ""}));
    QCOMPARE(p.buttons(), QStringLiteral("00101"));
    f.close();
  }

  // Stop in the print loop: the end message on the line after the partial row; the
  // next run clears the screen and tints the input loop again.
  void stopWhilePrinting() {
    scalar::AnswerScript script({"5", "6", "7", "8", "9"});
    ArrayKeyboardInput::TForm1 f;
    Run r(f);
    r.start();
    QVERIFY(r.to(5, 3));
    r.p.click("bbStop");
    QStringList screen;
    for (int k = 1; k <= 5; ++k) screen << prompt(k) + QString::number(k + 4);
    screen << "    5    6    7" << fixedtest::kEnd << QString();
    QCOMPARE(r.p.screenLines(), screen);
    QVERIFY(fixedtest::allCellsIdle(r.p, kCells));
    QCOMPARE(r.p.linesColoured(clBlack).size(), 13);
    QCOMPARE(r.p.buttons(), QStringLiteral("10010"));
    r.start();
    QCOMPARE(r.p.screenLines(), QStringList({""}));
    QCOMPARE(r.p.linesColoured(clBlue), QList<int>({6, 7, 8, 9, 10}));
  }
};

QTEST_MAIN(FixedInputTest)
#include "test_fixed_input.moc"
