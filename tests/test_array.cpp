// The one-dimensional array lessons: their windows, the exam frame, the swap lessons and
// the even count, stepped through their buttons as a learner would.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "ArrayEvenCount/form.h"
#include "ExamA17_10/form.h"
#include "ExamA17_11/form.h"
#include "ExamA17_13/form.h"
#include "ExamA17_15/form.h"
#include "ExamA17_30/form.h"
#include "ExamA17_31/form.h"
#include "ExamA17_32/form.h"
#include "ExamA17_35/form.h"
#include "ExamA17_37/form.h"
#include "ExamA17_39/form.h"
#include "ExamA17_40/form.h"
#include "ExamA17_52/form.h"
#include "ExamA17_54/form.h"
#include "ExamA17_55/form.h"
#include "ExamA17_56/form.h"
#include "entry.h"
#include "examform.h"
#include "lessonform.h"
#include "probe.h"
#include "random.h"

using onedim::Lesson;
using onedim::OneDimForm;
using namespace shell;

namespace {

// The text expected at the end of the screen both after a full run and after Stop.
const QString kEnd = QStringLiteral("Программа закончена...");

// Any of the sixteen windows, with a placeholder program and no steps.
class WindowForm : public OneDimForm {
 public:
  // Nineteen lines is the length of the longest listings. fonts() reports only lines that exist,
  // so with 14 lines the tint "B11-16" would come out as "B11-14".
  static QStringList placeholder() {
    QStringList lines;
    for (int n = 1; n <= 19; ++n) lines << QStringLiteral("line %1").arg(n);
    return lines;
  }
  explicit WindowForm(Lesson lesson) : OneDimForm(lesson, placeholder()) {}
  // StepForm leaves DoStep pure virtual, so the empty body is what lets this class be built. The
  // window is only looked at, never started.
  void DoStep() override {}
};

std::unique_ptr<OneDimForm> makeLesson(const QString& name) {
  // The map holds functions, not windows, so a form is built only when its name is asked for. A
  // name without an entry gives null; the lesson names in the data tables must therefore match
  // these keys. The caller owns the window and has to destroy it before cleanup() looks for
  // top-level widgets.
  static const std::map<QString, std::function<std::unique_ptr<OneDimForm>()>> factories{
      {QStringLiteral("ExamA17_32"), [] { return std::make_unique<ExamA17_32::TForm1>(); }},
      {QStringLiteral("ExamA17_31"), [] { return std::make_unique<ExamA17_31::TForm1>(); }},
      {QStringLiteral("ExamA17_56"), [] { return std::make_unique<ExamA17_56::TForm1>(); }},
      {QStringLiteral("ExamA17_30"), [] { return std::make_unique<ExamA17_30::TForm1>(); }},
      {QStringLiteral("ExamA17_35"), [] { return std::make_unique<ExamA17_35::TForm1>(); }},
      {QStringLiteral("ArrayEvenCount"), [] { return std::make_unique<ArrayEvenCount::TForm1>(); }},
      {QStringLiteral("ExamA17_55"), [] { return std::make_unique<ExamA17_55::TForm1>(); }},
      {QStringLiteral("ExamA17_37"), [] { return std::make_unique<ExamA17_37::TForm1>(); }},
      {QStringLiteral("ExamA17_39"), [] { return std::make_unique<ExamA17_39::TForm1>(); }},
      {QStringLiteral("ExamA17_11"), [] { return std::make_unique<ExamA17_11::TForm1>(); }},
      {QStringLiteral("ExamA17_54"), [] { return std::make_unique<ExamA17_54::TForm1>(); }},
      {QStringLiteral("ExamA17_52"), [] { return std::make_unique<ExamA17_52::TForm1>(); }},
      {QStringLiteral("ExamA17_15"), [] { return std::make_unique<ExamA17_15::TForm1>(); }},
      {QStringLiteral("ExamA17_13"), [] { return std::make_unique<ExamA17_13::TForm1>(); }},
      {QStringLiteral("ExamA17_40"), [] { return std::make_unique<ExamA17_40::TForm1>(); }},
      {QStringLiteral("ExamA17_10"), [] { return std::make_unique<ExamA17_10::TForm1>(); }},
  };
  auto it = factories.find(name);
  return it == factories.end() ? nullptr : it->second();
}

// "6 (7 6)*3 8": numbers, and groups in brackets repeated n times.
QList<int> expand(const QString& pattern) {
  // A bracket group fills captures 1 and 2 (its numbers and its count), a plain number fills
  // capture 3. The group alternative comes first and takes the count with it, so the 3 of "*3" is
  // not read as a line number. "6 (7 6)*3 8" gives 6 7 6 7 6 7 6 8.
  static const QRegularExpression token(QStringLiteral(R"(\(([^)]*)\)\*(\d+)|(-?\d+))"));
  QList<int> out;
  for (const QRegularExpressionMatch& m : token.globalMatch(pattern)) {
    if (!m.captured(3).isEmpty()) {
      out << m.captured(3).toInt();
      continue;
    }
    QList<int> group;
    for (const QString& n : m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) group << n.toInt();
    // The whole group is appended once per count, so a count of 0 adds nothing.
    for (int k = m.captured(2).toInt(); k > 0; --k) out << group;
  }
  return out;
}

QChar stateChar(const QColor& c) {
  // A colour outside the three known states becomes '?', which makes a comparison fail visibly
  // instead of passing as idle.
  if (c == clInfoBk) return QLatin1Char('.');
  if (c == clYellow) return QLatin1Char('Y');
  if (c == clReadBk) return QLatin1Char('R');
  return QLatin1Char('?');
}

// The cells' states: z_i, z_k, a blank, za0 to za10. '.' idle, 'Y' written, 'R' read,
// '-' no such cell.
QString colours(const probe::Probe& p) {
  // A missing cell gives '-' rather than nothing, so the positions stay fixed: 0 is z_i, 1 is z_k,
  // 2 is the blank and 3 + j is cell j. ".. -R........." is thus a window without za0 whose za1 is
  // marked as read.
  auto one = [&p](const QString& name) { return p.widget(name) ? stateChar(p.background(name)) : QLatin1Char('-'); };
  QString s;
  s += one(QStringLiteral("z_i"));
  s += one(QStringLiteral("z_k"));
  s += QLatin1Char(' ');
  for (int j = 0; j <= 10; ++j) s += one(QStringLiteral("za%1").arg(j));
  return s;
}

// The listing lines that are not black, as runs: "B11-16 G14", "" when all are black.
QString fonts(const probe::Probe& p) {
  auto letter = [](const QColor& c) {
    if (c == clBlue) return QLatin1Char('B');
    if (c == clGreen) return QLatin1Char('G');
    if (c == clMaroon) return QLatin1Char('M');
    return c == clBlack ? QLatin1Char('.') : QLatin1Char('?');
  };
  QStringList runs;
  const int n = p.lineCount();
  QChar run = QLatin1Char('.');
  int from = 1;
  for (int line = 1; line <= n + 1; ++line) {
    const QChar c = line <= n ? letter(p.lineFont(line)) : QLatin1Char('.');
    if (c == run) continue;
    if (run != QLatin1Char('.'))
      runs << (line - 1 > from ? QStringLiteral("%1%2-%3").arg(run).arg(from).arg(line - 1)
                               : QStringLiteral("%1%2").arg(run).arg(from));
    run = c;
    from = line;
  }
  return runs.join(QLatin1Char(' '));
}

// "z_i=0 za10=?!": each named cell's caption.
void checkCaptions(const probe::Probe& p, const QString& captions) {
  // Pairs are split at blanks and at '=', so neither may occur in an expected caption; "z_i=-1"
  // and "z_k=?!" are fine. A failed QCOMPARE returns from this helper only, and the calling test
  // goes on with its next check.
  for (const QString& pair : captions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QStringList nameValue = pair.split(QLatin1Char('='));
    QCOMPARE(p.caption(nameValue[0]), nameValue[1]);
  }
}

void checkAllIdle(const probe::Probe& p) {
  for (QWidget* w : p.widget(QStringLiteral("Panel2"))->findChildren<QLabel*>()) {
    // Value cells are the labels whose names start with "z"; the index numbers and headings in the
    // same panel keep their own texts and are skipped.
    if (!w->objectName().startsWith(QLatin1String("z"))) continue;
    QCOMPARE(p.caption(w->objectName()), QStringLiteral("?!"));
    QCOMPARE(p.background(w->objectName()), clInfoBk);
  }
}

// Starts a run (by hand, or automatic through timer ticks) and steps until case `state`
// has run `times` times; false when the run ends first.
bool runUntil(OneDimForm& f, const probe::Probe& p, int state, int times, bool automatic = false) {
  // The click on Start or Auto already runs state 0, so ran begins at 0 before the first pass of
  // the loop. `times` counts from 1.
  int ran = 0;
  int seen = 0;
  p.click(automatic ? QStringLiteral("bbAuto") : QStringLiteral("bbStart"));
  // The bound ends a run that never gets idle; the longest run in the tables takes 116 steps.
  for (int guard = 0; guard < 1000; ++guard) {
    // This test comes before the idle test, so a case that ends the run still counts as reached.
    // For state 10 and times 4 the fill body has run for i = 0, 1, 2 and 3, and the window is left
    // as the fourth run showed it.
    if (ran == state && ++seen == times) return true;
    if (p.buttons() == QLatin1String("10010")) return false;
    // Read before the step, because the step itself replaces NextStep with the state to run after
    // it.
    ran = f.NextStep;
    if (!automatic)
      p.click(QStringLiteral("bbNext"));
    else if (f.Timer1->Enabled())
      f.Timer1Timer();
    else
      return false;
  }
  return false;
}

// A lesson with a run started and stepped to the end of the n-th run of case `state`
// (elements of the even count from kScript); null when the run ended first.
const std::vector<int32_t> kScript{0, 1, 2, 3, 4, 4, 3, 2, 1, 0};  // A = 1 2 3 4 5 5 4 3 2 1
std::unique_ptr<OneDimForm> lessonAfter(const QString& lesson, int state, int times, bool automatic = false) {
  // The script is set before the run starts, since the even count draws its elements while
  // stepping. An element is the drawn value plus 1: 0 gives 1 and 4 gives 5.
  ScriptRandom(kScript);
  auto f = makeLesson(lesson);
  // An unknown lesson stops at the null test before it is dereferenced. The Probe holds a plain
  // pointer and lives only for this call; moving the unique_ptr afterwards does not move the
  // window. If the run ended too early, the window is destroyed here and the caller's QVERIFY
  // reports the null.
  return f && runUntil(*f, probe::Probe(f.get()), state, times, automatic) ? std::move(f) : nullptr;
}

// Each number takes three places, as write(A[i]:3) prints it, so 10 has one leading blank and the
// others two.
const QString kRow0to10 = QStringLiteral("  0  1  2  3  4  5  6  7  8  9 10");

}  // namespace

class ArrayTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first window of the test program is built.
  void initTestCase() { PrepareApplication(); }
  // Runs before each data row, so a row does not start with the script that an earlier row set.
  void init() { ScriptRandom({}); }
  // topLevelWidgets() lists hidden windows too, so this fails when a test leaves a form alive. The
  // tests keep their forms in a local variable or a unique_ptr, both gone by the time cleanup
  // runs.
  void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

  // One row per lesson. The windows differ in caption, size, the place of the Stop button, the
  // second variable's label, the lowest array index and the initial tint; what they share is
  // checked in windows() itself.
  void windows_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    // In this table 162 goes with the windows 692 high, 156 with the lower ones.
    QTest::addColumn<int>("stopLeft");
    QTest::addColumn<QString>("kLabel");  // empty: no z_k
    // The first index of A, 0 or 1. It also selects which of the two task texts Label4 must show.
    QTest::addColumn<int>("low");
    QTest::addColumn<QString>("tint");

    // No full stop here, because the captions continue in two ways: " A17-32." and ". A17-55.".
    // The difference is part of what is checked.
    const QString exam = QStringLiteral("Обработка массивов. ЕГЭ 2011");
    auto row = [&](const char* name, Lesson l, const QString& caption, QSize size, int stop, const char* k, int low,
                   const char* tint) {
      // The values must follow the order and the types of the addColumn calls above; QTest checks
      // the types only at run time.
      QTest::newRow(name) << l << caption << size << stop << QString::fromLatin1(k) << low << QString::fromLatin1(tint);
    };
    row("ExamA17_32", Lesson::ExamA17_32, exam + " A17-32.", {1056, 692}, 162, "K:", 0, "B4 B6-7 B11-16");
    row("ExamA17_55", Lesson::ExamA17_55, exam + ". A17-55.", {1056, 639}, 156, "T:", 0, "B4 B6-7 B11-14");
    row("ExamA17_31", Lesson::ExamA17_31, exam + " A17-31.", {1056, 692}, 162, "K:", 0, "B4 B6-7 B11-16");
    row("ExamA17_56", Lesson::ExamA17_56, exam + " A17-56.", {1056, 692}, 162, "K:", 0, "B4 B6-7 B11-16");
    row("ExamA17_30", Lesson::ExamA17_30, exam + " A17-30.", {1056, 692}, 162, "K:", 0, "B4 B6-7 B11-16");
    row("ExamA17_37", Lesson::ExamA17_37, exam + ". A17-37.", {1056, 639}, 156, "K:", 0, "B4 B6-7 B11-14");
    row("ExamA17_39", Lesson::ExamA17_39, exam + ". A17-39.", {1056, 639}, 156, "K:", 0, "B4 B6-7 B11-14");
    row("ExamA17_35", Lesson::ExamA17_35, exam + " A17-35.", {1056, 692}, 162, "K:", 0, "B4 B6-7 B11-16");
    row("ExamA17_11", Lesson::ExamA17_11, exam + " A17-11.", {1056, 606}, 156, "", 0, "B4 B6-7 B11-12");
    // The fill has three lines here, A[0] := 1 and then the loop, so the fill's tint is B6-8 and
    // the later lines stand one lower than in ExamA17_11.
    row("ExamA17_54", Lesson::ExamA17_54, exam + " A17-54.", {1056, 606}, 156, "", 0, "B4 B6-8 B12-13");
    row("ArrayEvenCount", Lesson::ArrayEvenCount, QStringLiteral("Обработка массивов. Кол-во четных."), {998, 639}, 156,
        "K:", 1, "B4 B7-8 B12-15");
    row("ExamA17_52", Lesson::ExamA17_52, exam + ". A17-52.", {1056, 639}, 156, "", 0, "B4 B6-7 B11-15");
    row("ExamA17_15", Lesson::ExamA17_15, exam + ". A17-15.", {1056, 639}, 156, "", 0, "B4 B6-7 B11-15");
    row("ExamA17_13", Lesson::ExamA17_13, exam + " A17-13.", {1056, 606}, 156, "", 0, "B4 B6-7 B11-13");
    row("ExamA17_40", Lesson::ExamA17_40, exam + ". A17-40.", {1056, 639}, 156, "", 0, "B4 B6-7 B11-12");
    row("ExamA17_10", Lesson::ExamA17_10, exam + " A17-10.", {1056, 606}, 156, "", 0, "B4 B6-7 B11-12");
  }
  // Each window as the learner first sees it: every cell in its place and unclipped,
  // "?!" on the idle colour, the initial tint, only Start and Auto enabled.
  void windows() {
    QFETCH(Lesson, lesson);
    QFETCH(QString, kLabel);
    QFETCH(int, low);
    // The placeholder listing shows that the tint comes from the lesson and not from the program
    // text.
    WindowForm f(lesson);
    f.show();
    probe::Probe p(&f);
    QTEST(f.windowTitle(), "caption");
    QTEST(f.size(), "size");
    QTEST(f.bbStop->x(), "stopLeft");
    QTEST(fonts(p), "tint");
    QCOMPARE(p.highlightedLine(), 0);
    QCOMPARE(p.buttons(), QStringLiteral("10010"));
    QCOMPARE(qobject_cast<QLabel*>(p.widget(QStringLiteral("Label4")))->text(),
             low == 1 ? QStringLiteral("Задание: определить количество четных элементов этого массива.")
                      : QStringLiteral("Задание: определить чему окажутся равны элементы этого массива."));
    QCOMPARE(p.caption(QStringLiteral("Label2")), QStringLiteral("Массив А:"));
    QCOMPARE(p.caption(QStringLiteral("Label1")), QStringLiteral("I:"));
    // Existence is checked by name and by pointer: a lesson with a label for its second variable
    // has the cell in both ways, a lesson without one has neither the widget nor the pointer.
    QCOMPARE(p.widget(QStringLiteral("z_k")) != nullptr, !kLabel.isEmpty());
    QCOMPARE(f.z_k != nullptr, !kLabel.isEmpty());
    if (!kLabel.isEmpty()) QCOMPARE(p.caption(QStringLiteral("Label19")), kLabel);
    QCOMPARE(f.Low(), low);
    for (int j = 0; j <= 10; ++j) {
      const QString index = QString::number(j);
      // ZA is indexed by the Pascal index itself. With Low() = 1, ZA[0] is null and no za0 or
      // Index0 exists, so for j = 0 the next comparison is null against null.
      QCOMPARE(f.ZA[j] != nullptr, j >= low);
      QCOMPARE(p.widget(QStringLiteral("za") + index), static_cast<QWidget*>(f.ZA[j]));
      QCOMPARE(p.widget(QStringLiteral("Index") + index) != nullptr, j >= low);
      if (j >= low) QCOMPARE(p.caption(QStringLiteral("Index") + index), index);
    }
    // The first array cell stands at the left edge, the last fits in the memory area.
    QCOMPARE(f.ZA[low]->geometry(), QRect(10, 78, 60, 57));
    QCOMPARE(f.ZA[10]->width(), 67);
    // QRect::right() is x + width - 1, the last column inside the cell, so "less than the panel's
    // width" means that the whole cell is visible. bottom() works the same way in the next check.
    QVERIFY(f.ZA[10]->geometry().right() < f.Panel2->width());
    QVERIFY(f.z_i->geometry().bottom() < p.widget(QStringLiteral("Panel5"))->y());
    // findChildren also goes into nested widgets. Labels named with a leading z must be idle value
    // cells; of the others, only those directly on Panel2 are measured.
    for (QLabel* l : f.Panel2->findChildren<QLabel*>()) {
      if (l->objectName().startsWith(QLatin1Char('z'))) {
        QCOMPARE(l->text(), QStringLiteral("?!"));
        QCOMPARE(p.background(l->objectName()), clInfoBk);
      } else if (l->parentWidget() == f.Panel2) {
        // The text's width in the label's own font must fit the label, otherwise the caption would
        // be cut off. The message names the label, as the loop alone would not tell which one
        // failed.
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->objectName()));
        QVERIFY(!l->isEnabled());
      }
    }
  }

  // `count` is the length of the whole listing, `lines` the 1-based numbers that are compared and
  // `texts` their contents in the same order. ExamA17_32 and ExamA17_54 are given in full; the
  // other rows name the lines that set them apart.
  void listings_data() {
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QStringList>("texts");

    // All line numbers from 1 to 19; the 16-line listing takes the first 16 of them with mid().
    QList<int> all;
    for (int n = 1; n <= 19; ++n) all << n;
    QTest::newRow("ExamA17_32") << "ExamA17_32" << 19 << all
                                << QStringList{"program ege;",
                                               "var ",
                                               "  i, k: integer;",
                                               "  A: array[0..10] of integer;",
                                               "begin",
                                               "  for i := 0 to 10 do",
                                               "    A[i] := i;",
                                               "  for i := 0 to 10 do",
                                               "    write(A[i]:3);",
                                               "  writeln; \t",
                                               "  for i := 0 to 4  do",
                                               "  begin",
                                               "    k := A[10-i];",
                                               "    A[10-i] := A[i]; ",
                                               "    k := A[i]; ",
                                               "  end;",
                                               "  for i := 0 to 10 do",
                                               "    write(A[i]:3);",
                                               "end."};
    const QList<int> swapLines{7, 11, 13, 14, 15};
    QTest::newRow("ExamA17_31") << "ExamA17_31" << 19 << swapLines
                                << QStringList{"    A[i] := i;", "  for i := 0 to 10  do", "    k := A[i];",
                                               "    A[i] := A[10-i];", "    k := A[10-i];"};
    QTest::newRow("ExamA17_56") << "ExamA17_56" << 19 << swapLines
                                << QStringList{"    A[i] := i + 3;", "  for i := 10 downto 0  do", "    k := A[i];",
                                               "    A[i] := A[10-i];", "    A[10-i] := k;"};
    QTest::newRow("ExamA17_30") << "ExamA17_30" << 19 << swapLines
                                << QStringList{"    A[i] := i;", "  for i := 0 to 4  do", "    k := A[i];",
                                               "    A[i] := A[10-i];", "    A[10-i] := k;"};
    QTest::newRow("ExamA17_35") << "ExamA17_35" << 19 << swapLines
                                << QStringList{"    A[i] := i;", "  for i := 0 to 4  do", "    k := A[2*i];",
                                               "    A[2*i] := A[2*i+1]; ", "    A[2*i+1] := k; "};
    // The other engines' listings from the writeln on, the seeded fill's in full.
    QTest::newRow("ExamA17_55") << "ExamA17_55" << 17 << QList<int>{3, 10, 11, 12, 13, 14, 15, 16, 17}
                                << QStringList{"  i, t: integer;",       "  writeln; \t",        "  t := A[0];",
                                               "  for i := 1 to 10 do ", "    A[i-1] := A[i]; ", "  A[10] := t;",
                                               "  for i := 0 to 10 do",  "    write(A[i]:3);",   "end."};
    const QList<int> shiftLines{3, 7, 11, 12, 13, 14};
    QTest::newRow("ExamA17_37") << "ExamA17_37" << 17 << shiftLines
                                << QStringList{"  i, k: integer;",      "    A[10-i] := i;",       "  k := A[9];",
                                               "  for i := 0 to 9 do ", "    A[10-i] := A[9-i]; ", "  A[1] := k;"};
    QTest::newRow("ExamA17_39") << "ExamA17_39" << 17 << shiftLines
                                << QStringList{"  i, k: integer;",          "    A[i] := i + 1;",   "  k := A[9];",
                                               "  for i := 9 downto 1 do ", "    A[i] := A[i-1]; ", "  A[0] := k;"};
    QTest::newRow("ExamA17_52") << "ExamA17_52" << 18 << QList<int>{3, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18}
                                << QStringList{"  i: integer;",
                                               "    A[i] := 2 + i;",
                                               "  writeln; \t",
                                               "  for i := 0 to 4 do",
                                               "  begin",
                                               "    A[10-i] := 2 * A[10-i];",
                                               "    A[i] := A[i+1] + 4; ",
                                               "  end;",
                                               "  for i := 0 to 10 do",
                                               "    write(A[i]:3);",
                                               "end."};
    QTest::newRow("ExamA17_15") << "ExamA17_15" << 18 << QList<int>{7, 11, 13, 14}
                                << QStringList{"    A[i] :=  i;", "  for i := 0 to 10 do", "    A[10-i]:=A[i];",
                                               "    A[i]:=A[10-i]; "};
    // The seeded fill needs three lines, 6 to 8, so its output loop, writeln and transforming loop
    // each start one line later than in the other listings.
    QTest::newRow("ExamA17_54") << "ExamA17_54" << 16 << all.mid(0, 16)
                                << QStringList{"program ege;",
                                               "var ",
                                               "  i: integer;",
                                               "  A: array[0..10] of integer;",
                                               "begin",
                                               "  A[0] := 1;",
                                               "  for i := 1 to 10 do",
                                               "    A[i] := 2+A[i-1];",
                                               "  for i := 0 to 10 do",
                                               "    write(A[i]:3);",
                                               "  writeln; \t",
                                               "  for i := 0 to 5 do",
                                               "    A[10-i] := A[i]-1;",
                                               "  for i := 0 to 10 do",
                                               "    write(A[i]:3);",
                                               "end."};
    QTest::newRow("ExamA17_11") << "ExamA17_11" << 15 << QList<int>{7, 11, 12, 13, 15}
                                << QStringList{"    A[i] := i + 1;", "  for i := 10 downto 0 do",
                                               "    A[i] := A[10-i];", "  for i := 0 to 10 do", "end."};
    QTest::newRow("ExamA17_13") << "ExamA17_13" << 16 << QList<int>{7, 11, 12, 13, 14, 16}
                                << QStringList{"    A[i] := i - 1;", "  for i := 1 to 10 do", "    A[i-1] := A[i];",
                                               "  A[10] := 10;",     "  for i := 0 to 10 do", "end."};
    QTest::newRow("ExamA17_40") << "ExamA17_40" << 15 << QList<int>{7, 11, 12}
                                << QStringList{"    A[i] := i - 1;", "  for i := 10 downto 1 do",
                                               "    A[i-1] := A[i];"};
    QTest::newRow("ExamA17_10") << "ExamA17_10" << 15 << QList<int>{7, 11, 12}
                                << QStringList{"    A[i] := i + 1;", "  for i := 1 to 10 do", "    A[i] := A[i-1];"};
    QTest::newRow("ArrayEvenCount") << "ArrayEvenCount" << 17 << QList<int>{4, 11, 13, 14, 16}
                                    << QStringList{"  A: array[1..10] of integer;", "  writeln; \t",
                                                   "  for i := 1 to 10 do ", "    if A[i] mod 2 = 0 then  ",
                                                   "  writeln('Четных = ', k);"};
  }
  // The listing shows the program text exactly, blanks and tabs kept, and the copy tab
  // holds the same lines.
  void listings() {
    QFETCH(QString, lesson);
    QFETCH(QList<int>, lines);
    QFETCH(QStringList, texts);
    auto f = makeLesson(lesson);
    probe::Probe p(f.get());
    // The count guards what the selected lines cannot show, such as an extra line at the end.
    QTEST(p.lineCount(), "count");
    // The comparison is exact: in "  writeln; \t" the blank and the tab after the semicolon count.
    for (int k = 0; k < lines.size(); ++k) QCOMPARE(p.lineText(lines[k]), texts[k]);
    QStringList shown;
    for (int n = 1; n <= p.lineCount(); ++n) shown << p.lineText(n);
    // Splitting a text that ends with a line break gives one more, empty item, so the copy must
    // not have a break after its last line.
    QCOMPARE(f->Memo1->toPlainText().split(QLatin1Char('\n')), shown);
  }

  void arrayCellRoutines_data() {
    QTest::addColumn<QString>("lesson");
    QTest::newRow("A[0..10]") << "ExamA17_32";
    QTest::newRow("A[1..10]") << "ArrayEvenCount";
  }
  // Sets with members outside the range colour nothing; the later colour wins.
  void arrayCellRoutines() {
    QFETCH(QString, lesson);
    auto f = makeLesson(lesson);
    probe::Probe p(f.get());
    // The two expectations differ only at position 3, where '-' stands for the missing za0 of
    // A[1..10].
    const QString none = f->Low() == 0 ? QStringLiteral(".. ...........") : QStringLiteral(".. -..........");
    f->MarkWriteZA({});
    // These values lie outside both ranges. 255 and 300 are far above the last index and -1 is
    // below the first, so neither a large nor a negative member may reach a cell.
    f->MarkReadZA({11, 12, 255, 300, -1});
    // Index 0 is a real cell for A[0..10] and outside the range for A[1..10], so only the second
    // window gets this call.
    if (f->Low() == 1) f->MarkWriteZA({0});
    QCOMPARE(colours(p), none);
    // Cell 3 is first marked as written and then as read, and the read colour must remain. The
    // range 9 to 20 is cut at the last cell, so it colours za9 and za10.
    f->MarkWriteZA({3});
    f->MarkReadZA({3});
    f->MarkWriteZA({{9, 20}});
    // mid(6) begins at za3: "R" is za3, five dots are za4 to za8 and "YY" is za9 and za10. The
    // part before it differs between the two windows.
    QCOMPARE(colours(p).mid(6), QStringLiteral("R.....YY"));
    f->ColorZA({1}, clGreen);
    // Read directly, because colours() shows a green cell as '?'.
    QCOMPARE(p.background(QStringLiteral("za1")), clGreen);
    // The reset has to take away all three kinds of colour used above: written, read and the
    // freely chosen one.
    f->UnMarkZA();
    QCOMPARE(colours(p), none);
  }

  // `highlights` is a pattern for expand() with one number per step except the last, and `steps`
  // counts that last one too. `screen` leaves out the end message, which the test adds for all
  // rows.
  void fullRun_data() {
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<QString>("highlights");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("screen");

    const QString frame = QStringLiteral("6 (7 6)*11 8 (9 8)*11 10 ");
    const QString second = QStringLiteral(" 17 (18 17)*11");
    // Five passes copy A[0..4] onto A[10] down to A[6]. k is overwritten before it is used, so the
    // old upper half is lost and the row becomes a mirror. Steps: 47 for the frame, 1 + 5 * 4 for
    // the loop, 23 for the second output and 1 for the end, 92 in all.
    QTest::newRow("ExamA17_32") << "ExamA17_32" << QList<int>() << frame + "11 (13 14 15 11)*5" + second << 92
                                << QStringList{kRow0to10, "", "  0  1  2  3  4  5  4  3  2  1  0"};
    // The loop runs over all 11 indices. Up to i = 4 the lower half takes the upper values (A[0] =
    // 10, A[4] = 6); from i = 6 on, the upper half reads these new values back, so A[6] = A[4] = 6
    // and A[10] = A[0] = 10.
    QTest::newRow("ExamA17_31") << "ExamA17_31" << QList<int>() << frame + "11 (13 14 15 11)*11" + second << 116
                                << QStringList{kRow0to10, "", " 10  9  8  7  6  5  6  7  8  9 10"};
    // A proper swap, but over all 11 indices: A[10] and A[0] change places at i = 10 and again at
    // i = 0. Each pair is swapped twice, so the second row equals the first.
    QTest::newRow("ExamA17_56") << "ExamA17_56" << QList<int>() << frame + "11 (13 14 15 11)*11" + second << 116
                                << QStringList{"  3  4  5  6  7  8  9 10 11 12 13", "",
                                               "  3  4  5  6  7  8  9 10 11 12 13"};
    // The same swap with five passes reverses the array, since each pair is swapped once and A[5]
    // stays in the middle.
    QTest::newRow("ExamA17_30") << "ExamA17_30" << QList<int>() << frame + "11 (13 14 15 11)*5" + second << 92
                                << QStringList{kRow0to10, "", " 10  9  8  7  6  5  4  3  2  1  0"};
    // Neighbours change places: 0 with 1, 2 with 3, up to 8 with 9. A[10] has no partner and keeps
    // 10.
    QTest::newRow("ExamA17_35") << "ExamA17_35" << QList<int>() << frame + "11 (13 14 15 11)*5" + second << 92
                                << QStringList{kRow0to10, "", "  1  0  3  2  5  4  7  6  9  8 10"};
    // Builds the rows that share the frame's fill and first output. q is the line of the second
    // output's loop: for q = 15 the pattern ends in " 15 (16 15)*11". The step count is still
    // given by hand, which makes it a check independent of the pattern.
    auto exam = [&frame](const char* lesson, const QString& transforming, int q, int steps, const QString& first,
                         const QString& second) {
      QTest::newRow(lesson) << lesson << QList<int>()
                            << frame + transforming + QStringLiteral(" %1 (%2 %1)*11").arg(q).arg(q + 1) << steps
                            << QStringList{first, "", second};
    };
    const QString row1to11 = QStringLiteral("  1  2  3  4  5  6  7  8  9 10 11");
    const QString rowMinus1to9 = QStringLiteral(" -1  0  1  2  3  4  5  6  7  8  9");
    // t keeps A[0] = 0, the loop moves each element one place to the left and t goes into A[10]: a
    // rotation by one.
    exam("ExamA17_55", "11 12 (13 12)*10 14", 15, 94, kRow0to10, "  1  2  3  4  5  6  7  8  9 10  0");
    // The fill A[10-i] := i gives 10 down to 0, so k = A[9] = 1. The loop moves A[0..9] one place
    // to the right and leaves 10 in both A[0] and A[1]; the store then puts 1 into A[1].
    exam("ExamA17_37", "11 12 (13 12)*10 14", 15, 94, " 10  9  8  7  6  5  4  3  2  1  0",
         " 10  1  9  8  7  6  5  4  3  2  1");
    // k = A[9] = 10. A[0..8] move one place to the right, k goes into A[0], and A[10] = 11 is not
    // touched. The loop has 9 passes, which makes this run two steps shorter than the two above.
    exam("ExamA17_39", "11 12 (13 12)*9 14", 15, 92, row1to11, " 10  1  2  3  4  5  6  7  8  9 11");
    // At i = 0, A[10] becomes 2 * 12 = 24 and A[0] becomes 3 + 4 = 7. At i = 4, A[6] becomes 16
    // and A[4] = A[5] + 4 = 11. A[5] is never assigned in this loop and keeps 7.
    exam("ExamA17_52", "11 (13 14 11)*5", 16, 87, "  2  3  4  5  6  7  8  9 10 11 12",
         "  7  8  9 10 11  7 16 18 20 22 24");
    // The first statement overwrites A[10-i] before the second reads it, so A[i] gets its own
    // value back. From i = 6 on both halves are already equal and nothing changes.
    exam("ExamA17_15", "11 (13 14 11)*11", 16, 105, kRow0to10, "  0  1  2  3  4  5  4  3  2  1  0");
    // Going down from 10, the upper half takes the lower one first: A[10] = 1 up to A[6] = 5. The
    // passes from i = 4 on copy these values back, so the lower half stays as it was.
    exam("ExamA17_11", "11 (12 11)*11", 13, 94, row1to11, "  1  2  3  4  5  6  5  4  3  2  1");
    // The fill gives -1 to 9. The shift to the left makes A[0..9] equal 0 to 9, and the statement
    // after the loop sets A[10] to 10, so the result is the row 0 to 10.
    exam("ExamA17_13", "11 (12 11)*10 13", 14, 93, rowMinus1to9, kRow0to10);
    // Going down, each pass copies the value the pass before has just written: A[10] = 9 spreads
    // to A[9], then A[8], down to A[0].
    exam("ExamA17_40", "11 (12 11)*10", 13, 92, rowMinus1to9, "  9  9  9  9  9  9  9  9  9  9  9");
    // The same effect in the other direction: A[0] = 1 is carried up through all elements.
    exam("ExamA17_10", "11 (12 11)*10", 13, 92, row1to11, "  1  1  1  1  1  1  1  1  1  1  1");
    // The fill gives the odd numbers 1 to 21. Six passes set A[10-i] to A[i] - 1: A[10] = 0, A[9]
    // = 2, up to A[6] = 8. At i = 5 the element is its own source, so 11 becomes 10.
    QTest::newRow("ExamA17_54") << "ExamA17_54" << QList<int>()
                                << "6 7 (8 7)*10 9 (10 9)*11 11 12 (13 12)*6 14 (15 14)*11" << 83
                                << QStringList{"  1  3  5  7  9 11 13 15 17 19 21", "",
                                               "  1  3  5  7  9 10  8  6  4  2  0"};

    // The common start of the three even-count rows: one statement, the fill and the output with
    // 10 passes each, the writeln, k := 0 and the start of the counting loop, 46 steps.
    const QString fill = QStringLiteral("6 7 (8 7)*10 9 (10 9)*10 11 12 13 ");
    // An odd element takes two steps (14 13), an even one three (14 15 13). kScript gives 1 2 3 4
    // 5 5 4 3 2 1 with four even elements: 46 + 6 * 2 + 4 * 3 + 1 for the result line + 1 for the
    // end = 72.
    QTest::newRow("ArrayEvenCount mixed")
        << "ArrayEvenCount" << QList<int>(kScript.begin(), kScript.end())
        << fill + "14 13 14 15 13 14 13 14 15 13 14 13 14 13 14 15 13 14 13 14 15 13 14 13 16" << 72
        << QStringList{"  1  2  3  4  5  5  4  3  2  1", "", "Четных = 4"};
    QTest::newRow("ArrayEvenCount none even")
        << "ArrayEvenCount" << QList<int>{0, 2, 4, 0, 2, 4, 0, 2, 4, 0} << fill + "(14 13)*10 16" << 68
        << QStringList{"  1  3  5  1  3  5  1  3  5  1", "", "Четных = 0"};
    QTest::newRow("ArrayEvenCount all even")
        << "ArrayEvenCount" << QList<int>{1, 3, 1, 3, 1, 3, 1, 3, 1, 3} << fill + "(14 15 13)*10 16" << 78
        << QStringList{"  2  4  2  4  2  4  2  4  2  4", "", "Четных = 10"};
  }
  // A run by hand from Start to the end: every highlight, the step count, the screen,
  // and the window idle again.
  void fullRun() {
    QFETCH(QString, lesson);
    QFETCH(QList<int>, script);
    QFETCH(QString, highlights);
    QFETCH(int, steps);
    QFETCH(QStringList, screen);
    ScriptRandom(std::vector<int32_t>(script.begin(), script.end()));
    auto f = makeLesson(lesson);
    probe::Probe p(f.get());
    const QList<int> lines = probe::runToEnd(p);
    QCOMPARE(lines, expand(highlights));
    // The last click runs the final step, which removes the highlight, so it has no number in the
    // list.
    QCOMPARE(lines.size() + 1, steps);
    // The text ends with a line break after the end message, and screenLines() shows this as one
    // more empty line.
    QCOMPARE(p.screenLines(), screen << kEnd << QString());
    QCOMPARE(p.buttons(), QStringLiteral("10010"));
    QCOMPARE(p.highlightedLine(), 0);
    // The finished window has a wholly black listing; the tint it was created with is not
    // restored.
    QCOMPARE(fonts(p), QString());
    QCOMPARE(f->NextStep, 0);
    checkAllIdle(p);
  }

  // A row names a case by its state and by how often it has run. In these lessons 10 and 20 are
  // the fill's body and increment, 30 to 50 the first output, 60 the writeln, 70 to 90 the
  // transforming loop and 100 to 120 the second output. 65 and 95 are steps before and after the
  // loop that only some lessons have. `next` is the state stored for the following step.
  void colourStates_data() {
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("times");  // after the n-th run of the case
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("tint");
    QTest::addColumn<QString>("cells");  // see colours()
    QTest::addColumn<QString>("captions");
    QTest::addColumn<int>("next");

    // The exam frame's loops.
    QTest::newRow("fill body i=3") << "ExamA17_32" << 10 << 4 << 7 << "B6-7"
                                   << "R. ...Y......."
                                   << "z_i=3 za3=3 za4=?!" << 20;
    // The fourth increment takes i from 3 to 4. Only i is marked now, so the mark on za3 from the
    // body must be gone.
    QTest::newRow("fill increment") << "ExamA17_32" << 20 << 4 << 6 << "B6-7"
                                    << "Y. ..........."
                                    << "z_i=4" << 10;
    // The eleventh increment takes i to 11, past the limit, so the next state leaves the loop. The
    // cell shows this exit value.
    QTest::newRow("fill end") << "ExamA17_32" << 20 << 11 << 6 << "B6-7"
                              << "Y. ..........."
                              << "z_i=11 za10=10" << 30;
    QTest::newRow("first output start") << "ExamA17_32" << 30 << 1 << 8 << "B8-9"
                                        << "Y. ..........."
                                        << "z_i=0" << 40;
    // The output body marks the element it prints as read, and i loses its mark. The third run
    // prints i = 2.
    QTest::newRow("first output body i=2") << "ExamA17_32" << 40 << 3 << 9 << "B8-9"
                                           << ".. ..R........"
                                           << "z_i=2" << 50;
    QTest::newRow("first output increment") << "ExamA17_32" << 50 << 3 << 8 << "B8-9"
                                            << "Y. ..........."
                                            << "z_i=3" << 40;
    // Between two loops no line is tinted and no cell is marked. i still shows 11 from the loop
    // before, and k shows "?!" because nothing has been assigned to it.
    QTest::newRow("writeln") << "ExamA17_32" << 60 << 1 << 10 << ""
                             << ".. ..........."
                             << "z_i=11 z_k=?!" << 70;
    // k still holds 4, the value of A[4] from the last pass of the loop before; starting a new
    // loop does not clear it.
    QTest::newRow("second output start") << "ExamA17_32" << 100 << 1 << 17 << "B17-18"
                                         << "Y. ..........."
                                         << "z_i=0 z_k=4" << 110;
    // The loop starts at 0, so the eleventh run is i = 10. The cell shows 0, the value the loop
    // copied there from A[0].
    QTest::newRow("second output body i=10") << "ExamA17_32" << 110 << 11 << 18 << "B17-18"
                                             << ".. ..........R"
                                             << "z_i=10 z_k=4 za10=0" << 120;
    // The exit of this loop leads to 170, the case that ends the run, so i = 11 is the last value
    // the learner sees.
    QTest::newRow("second output end") << "ExamA17_32" << 120 << 11 << 17 << "B17-18"
                                       << "Y. ..........."
                                       << "z_i=11 z_k=4" << 170;
    // The frame of the seeded fill: A[0] := 1, then the loop from 1, lines one lower.
    QTest::newRow("seed A[0]") << "ExamA17_54" << 0 << 1 << 6 << ""
                               << ".- Y.........."
                               << "za0=1 za1=?! z_i=?!" << 5;
    // The lesson has no second variable, hence the '-' after the mark of i. State 5 starts the
    // loop at i = 1, since A[0] already has its value.
    QTest::newRow("seeded fill start") << "ExamA17_54" << 5 << 1 << 7 << "B7-8"
                                       << "Y- ..........."
                                       << "z_i=1 za0=1" << 10;
    // A[1] := 2 + A[0] gives 3. i and the target are marked, but the source A[0] is not.
    QTest::newRow("seeded fill body i=1") << "ExamA17_54" << 10 << 1 << 8 << "B7-8"
                                          << "R- .Y........."
                                          << "za1=3" << 20;
    // The tenth run is i = 10 because the loop starts at 1. Ten additions of 2 to the first
    // element give 21.
    QTest::newRow("seeded fill body i=10") << "ExamA17_54" << 10 << 10 << 8 << "B7-8"
                                           << "R- ..........Y"
                                           << "za10=21" << 20;
    QTest::newRow("seeded output start") << "ExamA17_54" << 30 << 1 << 9 << "B9-10"
                                         << "Y- ..........."
                                         << "z_i=0" << 40;
    QTest::newRow("seeded writeln") << "ExamA17_54" << 60 << 1 << 11 << ""
                                    << ".- ..........."
                                    << "z_i=11" << 70;
    QTest::newRow("seeded second output") << "ExamA17_54" << 100 << 1 << 14 << "B14-15"
                                          << "Y- ..........."
                                          << "z_i=0" << 110;

    // Each swap case; p = r at i = 5 leaves the one cell read-coloured.
    QTest::newRow("32 loop start") << "ExamA17_32" << 70 << 1 << 11 << "B11-16"
                                   << "Y. ..........."
                                   << "z_i=0 z_k=?!" << 80;
    // At i = 0 the source is A[10] = 10: the cell that is read and the variable that is written
    // are marked together.
    QTest::newRow("32 k := A[10-i]") << "ExamA17_32" << 80 << 1 << 13 << "B11-16"
                                     << ".Y ..........R"
                                     << "z_i=0 z_k=10" << 83;
    // A[10] takes A[0] = 0. k loses its mark because the statement does not use it, but it keeps
    // the value 10.
    QTest::newRow("32 A[10-i] := A[i]") << "ExamA17_32" << 83 << 1 << 14 << "B11-16"
                                        << ".. R.........Y"
                                        << "za10=0 z_k=10" << 85;
    QTest::newRow("32 k := A[i]") << "ExamA17_32" << 85 << 1 << 15 << "B11-16"
                                  << ".Y R.........."
                                  << "z_k=0 za0=0" << 90;
    QTest::newRow("32 increment") << "ExamA17_32" << 90 << 1 << 11 << "B11-16"
                                  << "Y. ..........."
                                  << "z_i=1 z_k=0" << 80;
    // The fifth increment ends the loop at i = 5. k = A[4] = 4 and A[6] = A[4] = 4 come from the
    // pass before.
    QTest::newRow("32 loop end") << "ExamA17_32" << 90 << 5 << 11 << "B11-16"
                                 << "Y. ..........."
                                 << "z_i=5 z_k=4 za6=4" << 100;
    // The sixth run is i = 5, where 10 - i is also 5. A[4] = 6 shows that the pass before copied
    // A[6] down.
    QTest::newRow("31 i=5 A[i] := A[10-i]") << "ExamA17_31" << 83 << 6 << 14 << "B11-16"
                                            << ".. .....R....."
                                            << "za5=5 za4=6 z_k=5" << 85;
    QTest::newRow("31 i=5 k := A[10-i]") << "ExamA17_31" << 85 << 6 << 15 << "B11-16"
                                         << ".Y .....R....."
                                         << "z_k=5 za5=5" << 90;
    // At i = 10 the last statement is k := A[0], and A[0] has been 10 since the first pass.
    QTest::newRow("31 loop end") << "ExamA17_31" << 90 << 11 << 11 << "B11-16"
                                 << "Y. ..........."
                                 << "z_i=11 z_k=10 za10=10" << 100;
    // This loop counts down, so it starts with i = 10.
    QTest::newRow("56 loop start") << "ExamA17_56" << 70 << 1 << 11 << "B11-16"
                                   << "Y. ..........."
                                   << "z_i=10" << 80;
    QTest::newRow("56 i=5 A[i] := A[10-i]") << "ExamA17_56" << 83 << 6 << 14 << "B11-16"
                                            << ".. .....R....."
                                            << "za5=8 z_k=8" << 85;
    // Only the target A[5] is an array cell here, the source is k, so the cell keeps the written
    // colour although i = 5.
    QTest::newRow("56 i=5 A[10-i] := k") << "ExamA17_56" << 85 << 6 << 15 << "B11-16"
                                         << ".R .....Y....."
                                         << "za5=8 z_k=8" << 90;
    // A loop down to 0 exits with i = -1. At i = 0, k took A[0], which had been 13 since the first
    // swap at i = 10.
    QTest::newRow("56 loop end") << "ExamA17_56" << 90 << 11 << 11 << "B11-16"
                                 << "Y. ..........."
                                 << "z_i=-1 z_k=13" << 100;
    QTest::newRow("30 A[10-i] := k") << "ExamA17_30" << 85 << 1 << 15 << "B11-16"
                                     << ".R ..........Y"
                                     << "za10=0 za0=10 z_k=0" << 90;
    QTest::newRow("30 second output end") << "ExamA17_30" << 120 << 11 << 17 << "B17-18"
                                          << "Y. ..........."
                                          << "z_i=11 z_k=4" << 170;
    // The index is 2 * i: at i = 4 the source is A[8], not A[4].
    QTest::newRow("35 i=4 k := A[2*i]") << "ExamA17_35" << 80 << 5 << 13 << "B11-16"
                                        << ".Y ........R.."
                                        << "z_k=8" << 83;
    QTest::newRow("35 i=4 A[2*i] := A[2*i+1]") << "ExamA17_35" << 83 << 5 << 14 << "B11-16"
                                               << ".. ........YR."
                                               << "za8=9" << 85;
    // The target is 2 * i + 1 = 9, which gets the 8 saved in k; with A[8] = 9 from the step
    // before, the pair has changed places.
    QTest::newRow("35 i=4 A[2*i+1] := k") << "ExamA17_35" << 85 << 5 << 15 << "B11-16"
                                          << ".R .........Y."
                                          << "za9=8" << 90;
    QTest::newRow("35 loop end") << "ExamA17_35" << 90 << 5 << 11 << "B11-16"
                                 << "Y. ..........."
                                 << "z_i=5 z_k=8" << 100;

    // The shift lessons: save, loop, store; the save's read mark survives the loop
    // start only in 39, and the second output's start clears k's and the cells' marks.
    QTest::newRow("55 t := A[0]") << "ExamA17_55" << 65 << 1 << 11 << ""
                                  << ".Y R.........."
                                  << "z_i=11 z_k=0" << 70;
    // The loop start clears the read mark that the save left on za0, and i = 1 replaces the 11
    // left by the output loop.
    QTest::newRow("55 loop start") << "ExamA17_55" << 70 << 1 << 12 << "B12-13"
                                   << "Y. ..........."
                                   << "z_i=1 z_k=0" << 80;
    // A[0] := A[1]: the written cell stands to the left of the read one, and after the step both
    // show 1.
    QTest::newRow("55 i=1 A[i-1] := A[i]") << "ExamA17_55" << 80 << 1 << 13 << "B12-13"
                                           << ".. YR........."
                                           << "z_i=1 za0=1 za1=1" << 90;
    QTest::newRow("55 i=10 A[i-1] := A[i]") << "ExamA17_55" << 80 << 10 << 13 << "B12-13"
                                            << ".. .........YR"
                                            << "za9=10 za10=10" << 90;
    QTest::newRow("55 loop end") << "ExamA17_55" << 90 << 10 << 12 << "B12-13"
                                 << "Y. ..........."
                                 << "z_i=11" << 95;
    // i keeps its exit value 11, and the stored 0 from t overwrites the 10 that had been copied to
    // A[9] before.
    QTest::newRow("55 A[10] := t") << "ExamA17_55" << 95 << 1 << 14 << ""
                                   << ".R ..........Y"
                                   << "z_i=11 z_k=0 za10=0 za9=10" << 100;
    // The array runs from 10 down to 0 here, so A[9] holds 1.
    QTest::newRow("37 k := A[9]") << "ExamA17_37" << 65 << 1 << 11 << ""
                                  << ".Y .........R."
                                  << "z_k=1" << 70;
    QTest::newRow("37 loop start") << "ExamA17_37" << 70 << 1 << 12 << "B12-13"
                                   << "Y. ..........."
                                   << "z_i=0 z_k=1" << 80;
    // A shift to the right: A[10] := A[9], so the read cell stands to the left of the written one.
    QTest::newRow("37 i=0 A[10-i] := A[9-i]") << "ExamA17_37" << 80 << 1 << 13 << "B12-13"
                                              << ".. .........RY"
                                              << "za10=1 za9=1" << 90;
    // The tenth run is i = 9, where the target is A[1] and the source A[0] = 10. Both cells show
    // 10 until the store puts k into A[1].
    QTest::newRow("37 i=9 A[10-i] := A[9-i]") << "ExamA17_37" << 80 << 10 << 13 << "B12-13"
                                              << ".. RY........."
                                              << "za0=10 za1=10" << 90;
    QTest::newRow("37 loop end") << "ExamA17_37" << 90 << 10 << 12 << "B12-13"
                                 << "Y. ..........."
                                 << "z_i=10" << 95;
    QTest::newRow("37 A[1] := k") << "ExamA17_37" << 95 << 1 << 14 << ""
                                  << ".R .Y........."
                                  << "za0=10 za1=1 z_k=1" << 100;
    // The read mark on za9 stays from the save step; this is the cell that the first pass writes.
    QTest::newRow("39 loop start") << "ExamA17_39" << 70 << 1 << 12 << "B12-13"
                                   << "Y. .........R."
                                   << "z_i=9 z_k=10" << 80;
    QTest::newRow("39 i=9 A[i] := A[i-1]") << "ExamA17_39" << 80 << 1 << 13 << "B12-13"
                                           << ".. ........RY."
                                           << "za9=9 za8=9 za10=11" << 90;
    // The loop has nine passes, from 9 down to 1, so the ninth run is i = 1.
    QTest::newRow("39 i=1 A[i] := A[i-1]") << "ExamA17_39" << 80 << 9 << 13 << "B12-13"
                                           << ".. RY........."
                                           << "za0=1 za1=1" << 90;
    QTest::newRow("39 loop end") << "ExamA17_39" << 90 << 9 << 12 << "B12-13"
                                 << "Y. ..........."
                                 << "z_i=0" << 95;
    // k = 10 goes into A[0]. A[10] = 11 lies outside the shifted part and has not changed.
    QTest::newRow("39 A[0] := k") << "ExamA17_39" << 95 << 1 << 14 << ""
                                  << ".R Y.........."
                                  << "z_i=0 za0=10 za10=11" << 100;
    QTest::newRow("39 second output start") << "ExamA17_39" << 100 << 1 << 15 << "B15-16"
                                            << "Y. ..........."
                                            << "z_i=0 z_k=10" << 110;

    // The two-statement loops; 52's doubling marks no read cell, 15 at i = 5 assigns
    // A[5] := A[5] twice and the cell ends read-coloured.
    QTest::newRow("52 loop start") << "ExamA17_52" << 70 << 1 << 11 << "B11-15"
                                   << "Y- ..........."
                                   << "z_i=0" << 80;
    // 2 * 12 = 24. The body has two statements, so its states are 80 and 85, without the 83 of the
    // swap lessons.
    QTest::newRow("52 i=0 A[10-i] := 2 * A[10-i]") << "ExamA17_52" << 80 << 1 << 13 << "B11-15"
                                                   << ".- ..........Y"
                                                   << "z_i=0 za10=24" << 85;
    QTest::newRow("52 i=0 A[i] := A[i+1] + 4") << "ExamA17_52" << 85 << 1 << 14 << "B11-15"
                                               << ".- YR........."
                                               << "za0=7 za1=3" << 90;
    QTest::newRow("52 increment") << "ExamA17_52" << 90 << 1 << 11 << "B11-15"
                                  << "Y- ..........."
                                  << "z_i=1" << 80;
    // A[4] = A[5] + 4 = 7 + 4 = 11, and A[6] = 2 * 8 = 16 comes from the first statement of the
    // same pass.
    QTest::newRow("52 i=4 A[i] := A[i+1] + 4") << "ExamA17_52" << 85 << 5 << 14 << "B11-15"
                                               << ".- ....YR....."
                                               << "za4=11 za5=7 za6=16" << 90;
    QTest::newRow("52 loop end") << "ExamA17_52" << 90 << 5 << 11 << "B11-15"
                                 << "Y- ..........."
                                 << "z_i=5" << 100;
    QTest::newRow("15 i=0 A[10-i] := A[i]") << "ExamA17_15" << 80 << 1 << 13 << "B11-15"
                                            << ".- R.........Y"
                                            << "z_i=0 za10=0" << 85;
    QTest::newRow("15 i=0 A[i] := A[10-i]") << "ExamA17_15" << 85 << 1 << 14 << "B11-15"
                                            << ".- Y.........R"
                                            << "za0=0 za10=0" << 90;
    QTest::newRow("15 i=5 A[10-i] := A[i]") << "ExamA17_15" << 80 << 6 << 13 << "B11-15"
                                            << ".- .....R....."
                                            << "za5=5" << 85;
    QTest::newRow("15 i=5 A[i] := A[10-i]") << "ExamA17_15" << 85 << 6 << 14 << "B11-15"
                                            << ".- .....R....."
                                            << "za5=5" << 90;
    // At i = 7 the target is A[3] and the source A[7], which has held 3 since the pass i = 3, so
    // the statement changes nothing.
    QTest::newRow("15 i=7 A[10-i] := A[i]") << "ExamA17_15" << 80 << 8 << 13 << "B11-15"
                                            << ".- ...Y...R..."
                                            << "za3=3 za7=3" << 85;
    QTest::newRow("15 loop end") << "ExamA17_15" << 90 << 11 << 11 << "B11-15"
                                 << "Y- ..........."
                                 << "z_i=11" << 100;
    QTest::newRow("15 second output start") << "ExamA17_15" << 100 << 1 << 16 << "B16-17"
                                            << "Y- ..........."
                                            << "z_i=0" << 110;

    // The one-statement loops; d = s leaves the cell read-coloured; the exit value of i
    // stays written; 13's A[10] := 10 stays marked into the second output's start.
    QTest::newRow("11 loop start") << "ExamA17_11" << 70 << 1 << 11 << "B11-12"
                                   << "Y- ..........."
                                   << "z_i=10" << 80;
    // The first pass of the loop downwards is i = 10: A[10] takes A[0] = 1.
    QTest::newRow("11 i=10 A[i] := A[10-i]") << "ExamA17_11" << 80 << 1 << 12 << "B11-12"
                                             << ".- R.........Y"
                                             << "z_i=10 za10=1" << 90;
    QTest::newRow("11 increment") << "ExamA17_11" << 90 << 1 << 11 << "B11-12"
                                  << "Y- ..........."
                                  << "z_i=9" << 80;
    // At i = 5 the element is assigned to itself and keeps 6. A[6] = 5 was copied from A[4] in the
    // pass before.
    QTest::newRow("11 i=5 A[i] := A[10-i]") << "ExamA17_11" << 80 << 6 << 12 << "B11-12"
                                            << ".- .....R....."
                                            << "za5=6 za6=5" << 90;
    QTest::newRow("11 loop end") << "ExamA17_11" << 90 << 11 << 11 << "B11-12"
                                 << "Y- ..........."
                                 << "z_i=-1 za0=1" << 100;
    QTest::newRow("54 loop start") << "ExamA17_54" << 70 << 1 << 12 << "B12-13"
                                   << "Y- ..........."
                                   << "z_i=0" << 80;
    QTest::newRow("54 i=0 A[10-i] := A[i]-1") << "ExamA17_54" << 80 << 1 << 13 << "B12-13"
                                              << ".- R.........Y"
                                              << "za10=0 za0=1" << 90;
    // The cell is both source and target, yet its value changes: 11 - 1 = 10.
    QTest::newRow("54 i=5 A[10-i] := A[i]-1") << "ExamA17_54" << 80 << 6 << 13 << "B12-13"
                                              << ".- .....R....."
                                              << "za5=10" << 90;
    QTest::newRow("54 loop end") << "ExamA17_54" << 90 << 6 << 12 << "B12-13"
                                 << "Y- ..........."
                                 << "z_i=6" << 100;
    QTest::newRow("13 i=1 A[i-1] := A[i]") << "ExamA17_13" << 80 << 1 << 12 << "B11-12"
                                           << ".- YR........."
                                           << "z_i=1 za0=0 za1=0" << 90;
    // The exit leads to 95 and not to 100, because this lesson has a statement after its loop.
    // Until it runs, A[9] and A[10] both show 9.
    QTest::newRow("13 loop end") << "ExamA17_13" << 90 << 10 << 11 << "B11-12"
                                 << "Y- ..........."
                                 << "z_i=11 za9=9 za10=9" << 95;
    QTest::newRow("13 A[10] := 10") << "ExamA17_13" << 95 << 1 << 13 << ""
                                    << ".- ..........Y"
                                    << "z_i=11 za10=10" << 100;
    QTest::newRow("13 second output start") << "ExamA17_13" << 100 << 1 << 14 << "B14-15"
                                            << "Y- ..........Y"
                                            << "z_i=0" << 110;
    // The first pass is i = 10, and the 9 of A[10] begins its way down through the array.
    QTest::newRow("40 i=10 A[i-1] := A[i]") << "ExamA17_40" << 80 << 1 << 12 << "B11-12"
                                            << ".- .........YR"
                                            << "z_i=10 za9=9" << 90;
    QTest::newRow("40 i=1 A[i-1] := A[i]") << "ExamA17_40" << 80 << 10 << 12 << "B11-12"
                                           << ".- YR........."
                                           << "za0=9 za1=9" << 90;
    // A loop down to 1 exits with i = 0, whereas one down to 0 exits with -1.
    QTest::newRow("40 loop end") << "ExamA17_40" << 90 << 10 << 11 << "B11-12"
                                 << "Y- ..........."
                                 << "z_i=0" << 100;
    QTest::newRow("10 i=1 A[i] := A[i-1]") << "ExamA17_10" << 80 << 1 << 12 << "B11-12"
                                           << ".- RY........."
                                           << "z_i=1 za1=1" << 90;
    QTest::newRow("10 i=10 A[i] := A[i-1]") << "ExamA17_10" << 80 << 10 << 12 << "B11-12"
                                            << ".- .........RY"
                                            << "za9=1 za10=1" << 90;
    QTest::newRow("10 loop end") << "ExamA17_10" << 90 << 10 << 11 << "B11-12"
                                 << "Y- ..........."
                                 << "z_i=11" << 100;

    // The even count on kScript; its first step keeps the initial tint.
    QTest::newRow("even: randomize") << "ArrayEvenCount" << 0 << 1 << 6 << "B4 B7-8 B12-15"
                                     << ".. -.........."
                                     << "z_i=?! z_k=?!" << 5;
    QTest::newRow("even: fill start") << "ArrayEvenCount" << 5 << 1 << 7 << "B7-8"
                                      << "Y. -.........."
                                      << "z_i=1" << 10;
    // kScript's second value is 1, so A[2] = 2. The next cell still shows "?!", as elements are
    // drawn one by one during the fill.
    QTest::newRow("even: fill body i=2") << "ArrayEvenCount" << 10 << 2 << 8 << "B7-8"
                                         << "R. -.Y........"
                                         << "za2=2 za3=?!" << 20;
    QTest::newRow("even: output body i=1") << "ArrayEvenCount" << 40 << 1 << 10 << "B9-10"
                                           << ".. -R........."
                                           << "z_i=1" << 50;
    QTest::newRow("even: writeln") << "ArrayEvenCount" << 60 << 1 << 11 << ""
                                   << ".. -.........."
                                   << "z_i=11" << 65;
    QTest::newRow("even: k := 0") << "ArrayEvenCount" << 65 << 1 << 12 << ""
                                  << ".Y -.........."
                                  << "z_k=0" << 70;
    QTest::newRow("even: count start") << "ArrayEvenCount" << 70 << 1 << 13 << "B13-15"
                                       << "Y. -.........."
                                       << "z_i=1 z_k=0" << 80;
    QTest::newRow("even: if, odd") << "ArrayEvenCount" << 80 << 1 << 14 << "B13 M14 G15"
                                   << ".. -R........."
                                   << "z_i=1" << 90;
    // A[2] = 2 is even: the if line turns green like the statement under it, and state 85 follows.
    QTest::newRow("even: if, even") << "ArrayEvenCount" << 80 << 2 << 14 << "B13 G14-15"
                                    << ".. -.R........"
                                    << "z_i=2" << 85;
    // The first run of this state belongs to i = 2, the first even element, so k goes from 0 to 1.
    // The tint of the step before stays.
    QTest::newRow("even: inc(k)") << "ArrayEvenCount" << 85 << 1 << 15 << "B13 G14-15"
                                  << ".Y -.........."
                                  << "z_k=1" << 90;
    // After two passes i is 3 and k is 1. The increment replaces the maroon and green of the
    // branch with the loop's blue.
    QTest::newRow("even: count increment") << "ArrayEvenCount" << 90 << 2 << 13 << "B13-15"
                                           << "Y. -.........."
                                           << "z_i=3 z_k=1" << 80;
    // The loop has 10 passes, so the tenth increment ends it. kScript has the even elements 2, 4,
    // 4 and 2, hence k = 4.
    QTest::newRow("even: count end") << "ArrayEvenCount" << 90 << 10 << 13 << "B13-15"
                                     << "Y. -.........."
                                     << "z_i=11 z_k=4" << 95;
    QTest::newRow("even: writeln count") << "ArrayEvenCount" << 95 << 1 << 16 << ""
                                         << ".R -.........."
                                         << "z_k=4" << 100;
  }
  // What the learner sees after one case: highlight, tint, cell colours and captions.
  void colourStates() {
    QFETCH(QString, lesson);
    QFETCH(int, state);
    QFETCH(int, times);
    auto f = lessonAfter(lesson, state, times);
    // A null window means that the run ended before the wanted case came often enough, so the
    // row's state or count does not fit the lesson.
    QVERIFY(f);
    probe::Probe p(f.get());
    QTEST(p.highlightedLine(), "line");
    QTEST(fonts(p), "tint");
    QTEST(colours(p), "cells");
    QFETCH(QString, captions);
    checkCaptions(p, captions);
    QTEST(f->NextStep, "next");
  }

  // Each state here is missing in the lesson named. Most are cases of another group of lessons;
  // the two others are one past the end case and the negative of an existing state.
  void stateWithoutCase_data() {
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("state");
    QTest::newRow("a state of the seeded fill only") << "ExamA17_32" << 5;
    QTest::newRow("shift lessons' first state") << "ExamA17_32" << 65;
    QTest::newRow("between swap states") << "ExamA17_32" << 95;
    QTest::newRow("past the end") << "ExamA17_32" << 171;
    QTest::newRow("negative") << "ExamA17_35" << -70;
    QTest::newRow("save state without a save") << "ExamA17_11" << 65;
    QTest::newRow("store state without a store") << "ExamA17_10" << 95;
    QTest::newRow("one-statement: second statement") << "ExamA17_54" << 85;
    QTest::newRow("two-statement: swap state") << "ExamA17_52" << 83;
    QTest::newRow("two-statement: shift state") << "ExamA17_15" << 65;
    QTest::newRow("even: swap state") << "ArrayEvenCount" << 83;
    QTest::newRow("even: exam end") << "ArrayEvenCount" << 170;
  }
  // A state without a case does nothing at all, not even re-arm the timer.
  void stateWithoutCase() {
    QFETCH(QString, lesson);
    QFETCH(int, state);
    // The run is automatic, so Auto is set and a call of Go would switch the timer on. In a run by
    // hand the timer check at the end would prove nothing.
    auto f = lessonAfter(lesson, 20, 1, true);
    QVERIFY(f);
    probe::Probe p(f.get());
    // The last step left the timer on; it has to be off here so that the final check can show that
    // DoStep did not start it.
    f->Timer1->SetEnabled(false);
    // Cell marks, listing colours and screen text are joined into one string, so a single
    // comparison covers all three.
    const QString before = colours(p) + fonts(p) + p.screenLines().join(QLatin1Char('|'));
    const int line = p.highlightedLine();
    f->NextStep = state;
    f->DoStep();
    QCOMPARE(colours(p) + fonts(p) + p.screenLines().join(QLatin1Char('|')), before);
    QCOMPARE(p.highlightedLine(), line);
    // A case that ended in Go would have replaced the state.
    QCOMPARE(f->NextStep, state);
    QVERIFY(!f->Timer1->Enabled());
  }

  void stopInTheMiddle_data() {
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QStringList>("screen");

    // Nothing has been printed yet, so the end message takes the empty first line and an empty one
    // follows it.
    QTest::newRow("fill") << "ExamA17_32" << 10 << 4 << false << QStringList{kEnd, ""};
    // The row being printed has no line break after it. The end message then goes on a new last
    // line, and no empty line follows, unlike in the rows where the text ended with a break.
    QTest::newRow("first output") << "ExamA17_32" << 40 << 3 << false << QStringList{"  0  1  2", kEnd};
    // After the writeln the text ends with a line break and an empty line is ready for the second
    // row. It stays empty when Stop comes before the second output, so two empty lines stand
    // before the message.
    QTest::newRow("writeln") << "ExamA17_32" << 60 << 1 << false << QStringList{kRow0to10, "", "", kEnd, ""};
    QTest::newRow("swap") << "ExamA17_32" << 85 << 2 << false << QStringList{kRow0to10, "", "", kEnd, ""};
    // Stopped at i = 5, half way through the swaps. An automatic run has the timer on at this
    // point, so the row also shows that Stop switches it off.
    QTest::newRow("swap, automatic") << "ExamA17_56" << 83 << 6 << true
                                     << QStringList{"  3  4  5  6  7  8  9 10 11 12 13", "", "", kEnd, ""};
    // Four elements are printed, and the unfinished row stays on the screen above the end message.
    QTest::newRow("second output") << "ExamA17_35" << 110 << 4 << false
                                   << QStringList{kRow0to10, "", "  1  0  3  2", kEnd, ""};
    QTest::newRow("shift loop") << "ExamA17_55" << 80 << 3 << false << QStringList{kRow0to10, "", "", kEnd, ""};
    QTest::newRow("store after the loop")
        << "ExamA17_13" << 95 << 1 << false << QStringList{" -1  0  1  2  3  4  5  6  7  8  9", "", "", kEnd, ""};
    QTest::newRow("two-statement loop, automatic")
        << "ExamA17_15" << 85 << 6 << true << QStringList{kRow0to10, "", "", kEnd, ""};
    // Stopped after three of the ten elements, before the first output.
    QTest::newRow("even: fill") << "ArrayEvenCount" << 10 << 3 << false << QStringList{kEnd, ""};
    QTest::newRow("even: output") << "ArrayEvenCount" << 40 << 5 << true << QStringList{"  1  2  3  4  5", kEnd};
    // In this lesson one empty line stands before the message, not two.
    QTest::newRow("even: count") << "ArrayEvenCount" << 85 << 1 << false
                                 << QStringList{"  1  2  3  4  5  5  4  3  2  1", "", kEnd, ""};
    // The result line is already printed, so the screen is that of a full run although the final
    // step has not run.
    QTest::newRow("even: result") << "ArrayEvenCount" << 95 << 1 << false
                                  << QStringList{"  1  2  3  4  5  5  4  3  2  1", "", "Четных = 4", kEnd, ""};
  }
  // Stop ends the run at once: the output so far and the end message, every cell "?!"
  // and idle, the listing black, the window idle.
  void stopInTheMiddle() {
    QFETCH(QString, lesson);
    QFETCH(int, state);
    QFETCH(int, times);
    QFETCH(bool, automatic);
    auto f = lessonAfter(lesson, state, times, automatic);
    QVERIFY(f);
    probe::Probe p(f.get());
    // The click goes through the real button, so it works only if Stop is enabled during the run.
    p.click(QStringLiteral("bbStop"));
    QTEST(p.screenLines(), "screen");
    QCOMPARE(p.buttons(), QStringLiteral("10010"));
    QCOMPARE(p.highlightedLine(), 0);
    QCOMPARE(fonts(p), QString());
    QVERIFY(!f->Auto);
    // A timer left on would run state 0 on the next tick and start the lesson again.
    QVERIFY(!f->Timer1->Enabled());
    QCOMPARE(f->NextStep, 0);
    checkAllIdle(p);
  }

  void secondRun_data() {
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("firstStepTint");
    QTest::newRow("ExamA17_32") << "ExamA17_32"
                                << "B6-7";
    QTest::newRow("ExamA17_31") << "ExamA17_31"
                                << "B6-7";
    QTest::newRow("ExamA17_56") << "ExamA17_56"
                                << "B6-7";
    QTest::newRow("ExamA17_30") << "ExamA17_30"
                                << "B6-7";
    QTest::newRow("ExamA17_35") << "ExamA17_35"
                                << "B6-7";
    QTest::newRow("ExamA17_39") << "ExamA17_39"
                                << "B6-7";
    QTest::newRow("ExamA17_52") << "ExamA17_52"
                                << "B6-7";
    QTest::newRow("ExamA17_54") << "ExamA17_54"
                                << "";
    QTest::newRow("ArrayEvenCount") << "ArrayEvenCount"
                                    << "";
  }
  // A second run, automatic this time, starts afresh and shows what the first showed;
  // the initial tint does not come back.
  void secondRun() {
    QFETCH(QString, lesson);
    // Ten values, one per element of the even count, giving 2 1 5 3 4 4 2 2 1 3.
    const std::vector<int32_t> script{1, 0, 4, 2, 3, 3, 1, 1, 0, 2};
    ScriptRandom(script);
    auto f = makeLesson(lesson);
    probe::Probe p(f.get());
    const QList<int> first = probe::runToEnd(p);
    const QStringList screen = p.screenLines();

    // The first run has used up the script, so it is set again; with other elements the even count
    // would take other branches and the highlights could not be compared.
    ScriptRandom(script);
    p.click(QStringLiteral("bbAuto"));
    QTEST(fonts(p), "firstStepTint");
    // The first step clears the old output, and an empty text is shown as one empty line.
    QCOMPARE(p.screenLines(), QStringList{QString()});
    QVERIFY(f->Timer1->Enabled());
    if (f->z_k) QCOMPARE(p.caption(QStringLiteral("z_k")), QStringLiteral("?!"));
    // The click on Auto has already run state 0, so its highlight is taken before the first tick.
    QList<int> second{p.highlightedLine()};
    while (f->Timer1->Enabled() && second.size() < 1000) {
      f->Timer1Timer();
      // The last tick leaves the timer off and no line highlighted. Leaving it out gives the list
      // the same form as the one from runToEnd.
      if (f->Timer1->Enabled()) second << p.highlightedLine();
    }
    QCOMPARE(second, first);
    QCOMPARE(p.screenLines(), screen);
    QCOMPARE(p.buttons(), QStringLiteral("10010"));
    QVERIFY(!f->Auto);
    checkAllIdle(p);
  }
};

// QTEST_MAIN creates the application object and runs the private slots. The class with Q_OBJECT
// stands in this source file, so the generated moc file has to be included after it.
QTEST_MAIN(ArrayTest)
#include "test_array.moc"
