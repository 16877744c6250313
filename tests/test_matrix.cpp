// The matrix lessons: window, cells and the shared step engine of MatrixExtremum and
// MatrixEvenCount, driven through the step buttons as a learner would.
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "MatrixEvenCount/form.h"
#include "MatrixExtremum/form.h"
#include "entry.h"
#include "probe.h"
#include "random.h"
#include "steprun.h"

using namespace shell;

namespace {

enum class Lesson { Extremum, EvenCount };

std::unique_ptr<matrix::MatrixForm> makeForm(Lesson l) {
  if (l == Lesson::Extremum) return std::make_unique<MatrixExtremum::TForm1>();
  return std::make_unique<MatrixEvenCount::TForm1>();
}

const QString kEnd = QStringLiteral("Программа закончена...");

QStringList allCells() {
  QStringList names{"z_i", "z_j", "z_k"};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 5; ++c) names << QStringLiteral("za%1%2").arg(r).arg(c);
  return names;
}

// The next draws give these matrix elements (row by row).
void scriptElements(const QList<int>& elements) {
  std::vector<int32_t> draws;
  for (int e : elements) draws.push_back(e - 1);
  ScriptRandom(draws);
}

// Row r (1-based) as write(A[r, j]:3) prints it.
QString printedRow(const QList<int>& elements, int r) {
  QString s;
  for (int c = 0; c < 5; ++c) s += QString::asprintf("%3d", elements[(r - 1) * 5 + c]);
  return s;
}

// The highlighted lines of a whole run but its last step; taken[k] tells whether
// element k (row by row) passes line 19's test.
QList<int> expectedLines(const QList<bool>& taken) {
  QList<int> l{6, 7};
  for (int r = 0; r < 3; ++r) {
    l << 8;
    for (int c = 0; c < 5; ++c) l << 9 << 8;
    l << 7;
  }
  l << 10;
  for (int r = 0; r < 3; ++r) {
    l << 12;
    for (int c = 0; c < 5; ++c) l << 13 << 12;
    l << 14 << 10;
  }
  l << 16 << 17;
  for (int r = 0; r < 3; ++r) {
    l << 18;
    for (int c = 0; c < 5; ++c) {
      l << 19;
      if (taken[r * 5 + c]) l << 20;
      l << 18;
    }
    l << 17;
  }
  l << 21;
  return l;
}

// The shared step recorder with the matrix cells' colours.
struct Run : steprun::Run {
  explicit Run(matrix::MatrixForm& form) : steprun::Run(form) {}
  int steps() const { return int(states.size()); }
  int ran(int state) const { return int(states.count(state)); }
  QList<int> coloured(const QColor& c) const { return p.linesColoured(c); }
  // The cells with background c among the fifteen matrix cells.
  QStringList matrixCells(const QColor& c) const {
    QStringList out;
    for (const QString& n : allCells())
      if (n.startsWith(QLatin1String("za")) && bg(n) == c) out << n;
    return out;
  }
};

const QList<int> kExtremum{50, 7, 50, 99, 3, 100, 12, 100, 1, 64, 5, 88, 42, 100, 9};
const QList<int> kEvenCount{1, 2, 3, 4, 10, 7, 7, 8, 9, 6, 5, 10, 1, 2, 3};

}  // namespace

Q_DECLARE_METATYPE(Lesson)

class MatrixTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(); }
  void cleanup() {
    ScriptRandom({});
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
  }

  void window_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("kLabel");
    QTest::addColumn<QPoint>("kLabelAt");
    QTest::addColumn<QPoint>("kCellAt");
    QTest::addColumn<QString>("line19");
    QTest::newRow("MatrixExtremum") << Lesson::Extremum << "Обработка двумерных массивов. Поиск максимального значения."
                                    << "Задание: определить максимальное значение."
                                    << "max:" << QPoint(385, 200) << QPoint(449, 180)
                                    << "      if A[i, j] > max then  ";
    QTest::newRow("MatrixEvenCount") << Lesson::EvenCount << "Обработка двумерных массивов. Кол-во четных."
                                     << "Задание: определить количество четных элементов этого массива."
                                     << "K:" << QPoint(329, 206) << QPoint(356, 186)
                                     << "      if A[i, j] mod 2 = 0 then  ";
  }
  void window() {
    QFETCH(Lesson, lesson);
    auto f = makeForm(lesson);
    probe::Probe p(f.get());
    QTEST(f->windowTitle(), "caption");
    QTEST(f->Label4->text(), "task");
    auto* label6 = qobject_cast<QLabel*>(p.widget(QStringLiteral("Label6")));
    QTEST(label6->text(), "kLabel");
    QTEST(label6->pos(), "kLabelAt");
    QTEST(p.widget(QStringLiteral("z_k"))->pos(), "kCellAt");
    QCOMPARE(f->size(), QSize(972, 672));
    QCOMPARE(qobject_cast<QLabel*>(p.widget(QStringLiteral("Label2")))->text(), QStringLiteral("Массив А:"));

    // The listing: 22 lines as stored, the declaration, filling and result loops blue.
    QCOMPARE(p.lineCount(), 22);
    QCOMPARE(f->Memo1->toPlainText().split(QLatin1Char('\n')).size(), 22);
    QTEST(p.lineText(19), "line19");
    QCOMPARE(p.lineText(15), QStringLiteral("  end;    "));
    QCOMPARE(p.linesColoured(clBlue), QList<int>({4, 7, 8, 9, 16, 17, 18, 19, 20}));
    QCOMPARE(p.linesColoured(clBlack).size(), 13);
    QCOMPARE(p.highlightedLine(), 0);
    QCOMPARE(p.buttons(), QStringLiteral("10010"));

    // Cells: fifteen matrix cells in a grid, every cell "?!" and idle.
    QCOMPARE(f->ZA[0][0]->geometry(), QRect(28, 78, 60, 57));
    QCOMPARE(f->ZA[2][4]->geometry(), QRect(254, 186, 60, 57));
    QCOMPARE(f->ZA[1][2]->objectName(), QStringLiteral("za23"));
    for (const QString& c : allCells()) {
      QCOMPARE(p.caption(c), QStringLiteral("?!"));
      QCOMPARE(p.background(c), clInfoBk);
    }

    // The listing is taller than its scroll box, which shows a vertical scroll bar.
    QCOMPARE(f->Panel8->height(), 22 * f->listing.LineHeight() + 20);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QCOMPARE(f->ScrollBox1->width(), 441);
    QVERIFY(f->ScrollBox1->verticalScrollBar()->isVisible());
    QCOMPARE(f->ScrollBox1->verticalScrollBar()->value(), 0);
    QCOMPARE(f->Panel8->width(), f->ScrollBox1->viewport()->width());
    // A highlighted line below the visible part does not scroll the listing.
    f->SelectLine(22);
    QCOMPARE(f->ScrollBox1->verticalScrollBar()->value(), 0);
    f->close();
  }

  // The filling and printing loops are the same in both lessons.
  void fillAndPrint_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QList<int>>("elements");
    QTest::newRow("MatrixExtremum") << Lesson::Extremum << kExtremum;
    QTest::newRow("MatrixEvenCount") << Lesson::EvenCount << kEvenCount;
  }
  void fillAndPrint() {
    QFETCH(Lesson, lesson);
    QFETCH(QList<int>, elements);
    auto f = makeForm(lesson);
    Run r(*f);
    scriptElements(elements);
    r.start();  // state 0: the screen gets one empty line per row, the listing black
    QCOMPARE(r.p.screenLines(), QStringList({"", "", "", ""}));
    QCOMPARE(r.coloured(clBlack).size(), 22);

    QVERIFY(r.to(5));
    QCOMPARE(r.at("z_i"), QStringLiteral("1"));
    QCOMPARE(r.bg("z_i"), clYellow);
    QCOMPARE(r.coloured(clBlue), QList<int>({7, 8, 9}));
    QVERIFY(r.to(7));
    QCOMPARE(r.coloured(clLoop), QList<int>({8, 9}));
    QCOMPARE(r.coloured(clBlue), QList<int>({7}));
    QCOMPARE(r.bg("z_i"), clInfoBk);
    QCOMPARE(r.bg("z_j"), clYellow);

    QVERIFY(r.to(10, 2));  // A[1, 2] drawn: only its cell written
    QCOMPARE(r.at("za12"), QString::number(elements[1]));
    QCOMPARE(r.matrixCells(clYellow), QStringList({"za12"}));
    QCOMPARE(r.bg("z_i"), clInfoBk);
    QCOMPARE(r.bg("z_j"), clInfoBk);
    QCOMPARE(f->A[0][1], elements[1]);
    QVERIFY(r.to(18, 2));
    QCOMPARE(r.matrixCells(clInfoBk).size(), 15);
    QCOMPARE(r.at("z_j"), QStringLiteral("3"));
    QCOMPARE(r.bg("z_j"), clYellow);

    QVERIFY(r.to(20));  // after the first row: j shows 6, i the next row
    QCOMPARE(r.at("z_j"), QStringLiteral("6"));
    QCOMPARE(r.at("z_i"), QStringLiteral("2"));
    QCOMPARE(r.coloured(clBlue), QList<int>({7, 8, 9}));
    QCOMPARE(r.coloured(clLoop), QList<int>());

    QVERIFY(r.to(30));  // the matrix is full
    QCOMPARE(r.at("z_i"), QStringLiteral("1"));
    QCOMPARE(r.bg("z_j"), clInfoBk);
    QCOMPARE(r.coloured(clBlue), QList<int>({10, 11, 12, 13, 14, 15}));
    for (int k = 0; k < 15; ++k)
      QCOMPARE(r.at(QStringLiteral("za%1%2").arg(k / 5 + 1).arg(k % 5 + 1)), QString::number(elements[k]));
    QCOMPARE(r.p.screenLines(), QStringList({"", "", "", ""}));

    QVERIFY(r.to(35));
    QCOMPARE(r.coloured(clLoop), QList<int>({12, 13}));
    QVERIFY(r.to(40, 7));  // A[2, 2] printed to the line of row 2
    QCOMPARE(r.matrixCells(clReadBk), QStringList({"za22"}));
    QCOMPARE(r.p.screenLines(), QStringList({printedRow(elements, 1), printedRow(elements, 2).left(6), "", ""}));
    QVERIFY(r.to(53, 2));  // writeln prints nothing: the row's line exists
    QCOMPARE(r.p.screenLines(), QStringList({printedRow(elements, 1), printedRow(elements, 2), "", ""}));
    QCOMPARE(r.coloured(clBlue), QList<int>({10, 11, 12, 13, 14, 15}));
    QVERIFY(r.to(55, 3));
    QCOMPARE(r.at("z_i"), QStringLiteral("4"));
    QCOMPARE(r.p.screenLines(),
             QStringList({printedRow(elements, 1), printedRow(elements, 2), printedRow(elements, 3), ""}));
    QCOMPARE(f->NextStep, 60);
  }

  void extremumSearch() {
    MatrixExtremum::TForm1 f;
    Run r(f);
    scriptElements(kExtremum);
    r.start();
    QVERIFY(r.to(60));  // max := A[1,1]
    QCOMPARE(r.at("z_k"), QStringLiteral("50"));
    QCOMPARE(r.bg("z_k"), clYellow);
    QCOMPARE(r.matrixCells(clReadBk), QStringList({"za11"}));
    QCOMPARE(r.bg("z_i"), clInfoBk);
    QCOMPARE(r.bg("z_j"), clInfoBk);
    QCOMPARE(r.coloured(clBlack).size(), 22);
    QVERIFY(r.to(70));
    QCOMPARE(r.bg("z_k"), clInfoBk);
    QCOMPARE(r.coloured(clBlue), QList<int>({17, 18, 19, 20}));
    QVERIFY(r.to(75));  // violet over blue
    QCOMPARE(r.coloured(clLoop), QList<int>({18, 19, 20}));
    QCOMPARE(r.coloured(clBlue), QList<int>({17}));

    QVERIFY(r.to(80));  // A[1, 1] = max: not greater
    QCOMPARE(f.NextStep, 90);
    QCOMPARE(r.p.lineFont(19), clMaroon);
    QCOMPARE(r.p.lineFont(20), clGreen);
    QCOMPARE(r.p.lineFont(18), clLoop);
    QCOMPARE(r.matrixCells(clReadBk), QStringList({"za11"}));
    QCOMPARE(r.bg("z_k"), clReadBk);
    QVERIFY(r.to(90));
    QCOMPARE(r.coloured(clLoop), QList<int>({18, 19, 20}));
    QCOMPARE(r.bg("z_k"), clInfoBk);

    QVERIFY(r.to(80, 3));  // A[1, 3] = 50 equals max: it does not replace it
    QCOMPARE(r.p.lineFont(19), clMaroon);
    QCOMPARE(f.NextStep, 90);
    QVERIFY(r.to(80, 4));  // A[1, 4] = 99 is greater
    QCOMPARE(r.p.lineFont(19), clGreen);
    QCOMPARE(r.p.lineFont(20), clGreen);
    QCOMPARE(f.NextStep, 85);
    QVERIFY(r.to(85));
    QCOMPARE(r.at("z_k"), QStringLiteral("99"));
    QCOMPARE(r.bg("z_k"), clYellow);
    QCOMPARE(r.matrixCells(clReadBk), QStringList({"za14"}));
    QCOMPARE(r.p.lineFont(19), clGreen);
    QCOMPARE(f.x_k, 99);

    QVERIFY(r.to(95));
    QCOMPARE(r.coloured(clBlue), QList<int>({17, 18, 19, 20}));
    QCOMPARE(r.coloured(clBlack).size(), 18);
    QCOMPARE(r.matrixCells(clInfoBk).size(), 15);
    QVERIFY(r.to(80, 7));  // A[2, 2] = 12 after A[2, 1] = 100 replaced max
    QCOMPARE(r.at("z_k"), QStringLiteral("100"));
    QCOMPARE(r.p.lineFont(19), clMaroon);

    QVERIFY(r.to(100));
    QCOMPARE(r.at("z_i"), QStringLiteral("4"));
    QCOMPARE(r.at("z_j"), QStringLiteral("6"));
    QCOMPARE(r.bg("z_i"), clInfoBk);
    QCOMPARE(r.bg("z_k"), clReadBk);
    QCOMPARE(r.coloured(clBlack).size(), 22);
    QCOMPARE(r.p.screenLines().value(3), QStringLiteral("Max = 100"));
    QCOMPARE(r.p.screenLines().value(1), QStringLiteral("100 12100  1 64"));  // 100 fills its field
    r.finish();
    QCOMPARE(r.steps(), 118 + 2);
  }

  void evenCount() {
    MatrixEvenCount::TForm1 f;
    Run r(f);
    scriptElements(kEvenCount);
    r.start();
    QVERIFY(r.to(60));  // k := 0, no matrix cell marked
    QCOMPARE(r.at("z_k"), QStringLiteral("0"));
    QCOMPARE(r.bg("z_k"), clYellow);
    QCOMPARE(r.matrixCells(clInfoBk).size(), 15);
    QVERIFY(r.to(75));
    QCOMPARE(r.coloured(clLoop), QList<int>({18, 19, 20}));
    QCOMPARE(r.coloured(clBlue), QList<int>({17}));

    QVERIFY(r.to(80));  // A[1, 1] = 1 is odd
    QCOMPARE(r.p.lineFont(19), clMaroon);
    QCOMPARE(r.p.lineFont(20), clGreen);
    QCOMPARE(r.matrixCells(clReadBk), QStringList({"za11"}));
    QCOMPARE(r.bg("z_k"), clInfoBk);
    QCOMPARE(f.NextStep, 90);
    QVERIFY(r.to(80, 2));  // A[1, 2] = 2 is even
    QCOMPARE(r.p.lineFont(19), clGreen);
    QCOMPARE(f.NextStep, 85);
    QVERIFY(r.to(85));  // inc(k): the count written, no matrix cell marked
    QCOMPARE(r.at("z_k"), QStringLiteral("1"));
    QCOMPARE(r.bg("z_k"), clYellow);
    QCOMPARE(r.matrixCells(clInfoBk).size(), 15);
    QCOMPARE(r.bg("z_i"), clInfoBk);
    QCOMPARE(r.bg("z_j"), clInfoBk);

    QVERIFY(r.to(100));
    QCOMPARE(r.bg("z_k"), clReadBk);
    QCOMPARE(r.p.screenLines().value(3), QStringLiteral("Четных = 7"));
    QCOMPARE(r.p.screenLines().value(0), QStringLiteral("  1  2  3  4 10"));  // 10 takes the whole field but one
  }

  // Whole runs: the highlight sequence, the number of steps, the final screen.
  void runs_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<QList<bool>>("taken");  // passes line 19's test, row by row
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("automatic");
    const bool T = true, F = false;
    QTest::newRow("maximum, mixed") << Lesson::Extremum << kExtremum
                                    << QList<bool>{F, F, F, T, F, T, F, F, F, F, F, F, F, F, F} << "Max = 100" << false;
    QTest::newRow("maximum, automatic") << Lesson::Extremum << kExtremum
                                        << QList<bool>{F, F, F, T, F, T, F, F, F, F, F, F, F, F, F} << "Max = 100"
                                        << true;
    QTest::newRow("maximum first") << Lesson::Extremum << QList<int>{100, 1, 99, 50, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
                                   << QList<bool>(15, F) << "Max = 100" << false;
    QTest::newRow("all equal") << Lesson::Extremum << QList<int>(15, 37) << QList<bool>(15, F) << "Max = 37" << false;
    QTest::newRow("increasing") << Lesson::Extremum << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}
                                << QList<bool>{F, T, T, T, T, T, T, T, T, T, T, T, T, T, T} << "Max = 15" << false;
    QTest::newRow("even, mixed") << Lesson::EvenCount << kEvenCount
                                 << QList<bool>{F, T, F, T, T, F, F, T, F, T, F, T, F, T, F} << "Четных = 7" << false;
    QTest::newRow("even, automatic") << Lesson::EvenCount << kEvenCount
                                     << QList<bool>{F, T, F, T, T, F, F, T, F, T, F, T, F, T, F} << "Четных = 7"
                                     << true;
    QTest::newRow("all even") << Lesson::EvenCount << QList<int>{2, 4, 6, 8, 10, 10, 8, 6, 4, 2, 2, 2, 10, 10, 6}
                              << QList<bool>(15, T) << "Четных = 15" << false;
    QTest::newRow("no even") << Lesson::EvenCount << QList<int>{1, 3, 5, 7, 9, 9, 7, 5, 3, 1, 1, 1, 9, 9, 5}
                             << QList<bool>(15, F) << "Четных = 0" << false;
  }
  void runs() {
    QFETCH(Lesson, lesson);
    QFETCH(QList<int>, elements);
    QFETCH(QList<bool>, taken);
    QFETCH(QString, result);
    QFETCH(bool, automatic);
    auto f = makeForm(lesson);
    Run r(*f);
    scriptElements(elements);
    if (automatic) {
      r.start("bbAuto");
      while (f->Timer1->Enabled() && r.steps() < 1000) r.next();
    } else {
      r.start();
      r.finish();
    }
    const int takes = int(taken.count(true));
    QCOMPARE(r.lines, expectedLines(taken));
    QCOMPARE(r.steps(), 118 + takes);
    QCOMPARE(r.ran(85), takes);
    QCOMPARE(r.p.screenLines(), QStringList({printedRow(elements, 1), printedRow(elements, 2), printedRow(elements, 3),
                                             result, kEnd, ""}));
    QCOMPARE(r.p.buttons(), QStringLiteral("10010"));
    QVERIFY(!f->Timer1->Enabled());
    QCOMPARE(r.p.highlightedLine(), 0);
    QCOMPARE(r.coloured(clBlack).size(), 22);  // the initial tint is not restored
    for (const QString& c : allCells()) {
      QCOMPARE(r.at(c), QStringLiteral("?!"));
      QCOMPARE(r.bg(c), clInfoBk);
    }
  }

  void stopInTheMiddle_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("rowsPrinted");  // whole rows printed, then fields of the next
    QTest::addColumn<int>("fields");
    for (Lesson l : {Lesson::Extremum, Lesson::EvenCount}) {
      const char* name = l == Lesson::Extremum ? "MatrixExtremum" : "MatrixEvenCount";
      QTest::addRow("%s, filling", name) << l << 10 << 7 << 0 << 0;
      QTest::addRow("%s, printing", name) << l << 40 << 7 << 1 << 2;
      QTest::addRow("%s, after the rows", name) << l << 55 << 3 << 3 << 0;
      QTest::addRow("%s, walking", name) << l << 85 << 1 << 3 << 0;
    }
  }
  void stopInTheMiddle() {
    QFETCH(Lesson, lesson);
    QFETCH(int, state);
    QFETCH(int, nth);
    QFETCH(int, rowsPrinted);
    QFETCH(int, fields);
    const QList<int>& elements = lesson == Lesson::Extremum ? kExtremum : kEvenCount;
    auto f = makeForm(lesson);
    Run r(*f);
    scriptElements(elements);
    r.start();
    QVERIFY(r.to(state, nth));
    r.p.click(QStringLiteral("bbStop"));

    QCOMPARE(r.p.buttons(), QStringLiteral("10010"));
    QCOMPARE(f->NextStep, 0);
    QCOMPARE(r.p.highlightedLine(), 0);
    QCOMPARE(r.coloured(clBlack).size(), 22);
    for (const QString& c : allCells()) {
      QCOMPARE(r.at(c), QStringLiteral("?!"));
      QCOMPARE(r.bg(c), clInfoBk);
    }
    // The rows printed so far stay; the end message goes to the line after the rows.
    QStringList screen{"", "", ""};
    for (int row = 1; row <= rowsPrinted; ++row) screen[row - 1] = printedRow(elements, row);
    if (fields) screen[rowsPrinted] = printedRow(elements, rowsPrinted + 1).left(3 * fields);
    screen << kEnd << "";
    QCOMPARE(r.p.screenLines(), screen);
    // The matrix keeps the values drawn so far.
    const int drawn = state == 10 ? nth : 15;
    for (int k = 0; k < drawn; ++k) QCOMPARE(f->A[k / 5][k % 5], elements[k]);
  }

  void secondRunStartsAfresh_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("takes");
    QTest::newRow("MatrixExtremum") << Lesson::Extremum << kExtremum
                                    << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << "Max = 15"
                                    << 14;
    QTest::newRow("MatrixEvenCount") << Lesson::EvenCount << kEvenCount
                                     << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5} << "Четных = 7" << 7;
  }
  void secondRunStartsAfresh() {
    QFETCH(Lesson, lesson);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(int, takes);
    auto f = makeForm(lesson);
    Run r(*f);
    scriptElements(first);
    r.start();
    r.finish();
    scriptElements(second);
    r.start();  // the screen is cleared and the row lines made anew
    QCOMPARE(r.p.screenLines(), QStringList({"", "", "", ""}));
    QCOMPARE(r.at("za11"), QStringLiteral("?!"));
    r.finish();
    QCOMPARE(r.steps(), 118 + takes);
    QFETCH(QString, result);
    QCOMPARE(r.p.screenLines(),
             QStringList({printedRow(second, 1), printedRow(second, 2), printedRow(second, 3), result, kEnd, ""}));
  }

  void matrixCellOperations() {
    MatrixExtremum::TForm1 f;
    Run r(f);
    f.ColorAt(3, 5, clGreen);
    QCOMPARE(r.matrixCells(clGreen), QStringList({"za35"}));
    QCOMPARE(r.matrixCells(clInfoBk).size(), 14);
    for (QPoint outside : {QPoint(0, 1), QPoint(4, 1), QPoint(1, 0), QPoint(1, 6), QPoint(-1, -1)}) {
      f.ColorAt(outside.x(), outside.y(), clBlue);
      f.SetA(5, outside.x(), outside.y(), true);
    }
    QCOMPARE(r.matrixCells(clBlue), QStringList());
    QCOMPARE(r.matrixCells(clYellow), QStringList());
    f.MarkWriteAt(2, 3);
    f.MarkReadAt(1, 1);
    QCOMPARE(r.matrixCells(clYellow), QStringList({"za23"}));
    QCOMPARE(r.matrixCells(clReadBk), QStringList({"za11"}));
    f.UnMarkZA();
    QCOMPARE(r.matrixCells(clInfoBk).size(), 15);

    // SetA stores, shows and marks; the widest value still fits its cell.
    f.SetA(100, 2, 4, false);
    QCOMPARE(f.A[1][3], 100);
    QCOMPARE(r.at("za24"), QStringLiteral("100"));
    QCOMPARE(r.bg("za24"), clInfoBk);
    QVERIFY(QFontMetrics(f.ZA[1][3]->font()).horizontalAdvance(QStringLiteral("100")) <=
            f.ZA[1][3]->contentsRect().width());
    f.SetA(7, 2, 4, true);
    QCOMPARE(r.at("za24"), QStringLiteral("7"));
    QCOMPARE(r.bg("za24"), clYellow);
    QCOMPARE(f.ZA[1][3]->font().pixelSize(), 40);
  }
};

QTEST_MAIN(MatrixTest)
#include "test_matrix.moc"
