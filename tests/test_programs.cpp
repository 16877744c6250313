// Every lesson program's main window: it opens idle, and Stop after the first step
// returns it to idle with the end message.
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "ArrayEvenCount/form.h"
#include "ArrayKeyboardInput/form.h"
#include "ArrayMaximum/form.h"
#include "ArrayMaximumIndex/form.h"
#include "ArrayRandomFill/form.h"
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
#include "FactorialFor/form.h"
#include "FactorialWhile/form.h"
#include "MatrixEvenCount/form.h"
#include "MatrixExtremum/form.h"
#include "MinOfTwo/form.h"
#include "PowerOfTwo/form.h"
#include "SelectionSort/form.h"
#include "TabulateFunction/form.h"
#include "askinteger.h"
#include "colors.h"
#include "entry.h"
#include "lessonform.h"
#include "probe.h"

using Maker = std::function<std::unique_ptr<shell::StepForm>()>;
// A test data column can hold only types known to Qt's meta-type system, so this lets QFETCH hand
// a Maker back to the test. The macro specialises a Qt template and has to stay at global scope.
Q_DECLARE_METATYPE(Maker)

namespace {
template <class Form>
Maker make() {
  // Construction is put off until the factory is called. A table of live forms would leave
  // top-level widgets behind and fail the check in cleanup(). The caller owns the form it gets.
  return [] { return std::unique_ptr<shell::StepForm>(new Form); };
}

// Every lesson program's main form, by name.
const QList<QPair<QString, Maker>>& programs() {
  // Built on the first call and kept, so the returned reference stays valid. The names serve as
  // row tags in everyWindow_data() and as the keys that makerOf() looks up.
  static const QList<QPair<QString, Maker>> all = {
      {"ArrayEvenCount", make<ArrayEvenCount::TForm1>()},
      {"ArrayKeyboardInput", make<ArrayKeyboardInput::TForm1>()},
      {"ArrayMaximum", make<ArrayMaximum::TForm1>()},
      {"ArrayMaximumIndex", make<ArrayMaximumIndex::TForm1>()},
      {"ArrayRandomFill", make<ArrayRandomFill::TForm1>()},
      {"ExamA17_10", make<ExamA17_10::TForm1>()},
      {"ExamA17_11", make<ExamA17_11::TForm1>()},
      {"ExamA17_13", make<ExamA17_13::TForm1>()},
      {"ExamA17_15", make<ExamA17_15::TForm1>()},
      {"ExamA17_30", make<ExamA17_30::TForm1>()},
      {"ExamA17_31", make<ExamA17_31::TForm1>()},
      {"ExamA17_32", make<ExamA17_32::TForm1>()},
      {"ExamA17_35", make<ExamA17_35::TForm1>()},
      {"ExamA17_37", make<ExamA17_37::TForm1>()},
      {"ExamA17_39", make<ExamA17_39::TForm1>()},
      {"ExamA17_40", make<ExamA17_40::TForm1>()},
      {"ExamA17_52", make<ExamA17_52::TForm1>()},
      {"ExamA17_54", make<ExamA17_54::TForm1>()},
      {"ExamA17_55", make<ExamA17_55::TForm1>()},
      {"ExamA17_56", make<ExamA17_56::TForm1>()},
      {"FactorialFor", make<FactorialFor::TForm1>()},
      {"FactorialWhile", make<FactorialWhile::TForm1>()},
      {"MatrixEvenCount", make<MatrixEvenCount::TForm1>()},
      {"MatrixExtremum", make<MatrixExtremum::TForm1>()},
      {"MinOfTwo", make<MinOfTwo::TForm1>()},
      {"PowerOfTwo", make<PowerOfTwo::TForm1>()},
      {"SelectionSort", make<SelectionSort::TForm1>()},
      {"TabulateFunction", make<TabulateFunction::TForm1>()},
  };
  return all;
}

// An unknown name gives an empty function, which tests false. The caller has to check that before
// calling it, because calling an empty std::function throws.
Maker makerOf(const QString& name) {
  for (const auto& [n, maker] : programs())
    if (n == name) return maker;
  return {};
}

// The memory cells of both window kinds.
QList<QLabel*> cells(QWidget* form) {
  // The pattern is anchored at both ends, so the whole object name has to match: za12 and m5 count
  // as cells, m6 does not. A cell named outside these forms would go unchecked.
  static const QRegularExpression names(QStringLiteral("^(z_.+|za\\d+|m[1-5]|xx|yy|lIMin|lTemp|lMax|liMax)$"));
  return form->findChildren<QLabel*>(names);
}

// A failed check returns from this helper only. QtTest still records the failure, but the calling
// test runs on.
void checkIdle(QWidget* form) {
  probe::Probe p(form);
  QCOMPARE(p.buttons(), QStringLiteral("10010"));
  QCOMPARE(p.highlightedLine(), 0);
  const QList<QLabel*> all = cells(form);
  // With no matching label the loop below would pass without checking anything.
  QVERIFY(!all.isEmpty());
  for (QLabel* c : all) {
    QCOMPARE(c->text(), QStringLiteral("?!"));
    QCOMPARE(c->palette().color(QPalette::Window), shell::clInfoBk);
  }
}
}  // namespace

class ProgramsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { shell::PrepareApplication(); }
  // Runs after each data row. Hidden windows count as top-level widgets too, so a form that
  // outlives its test fails here even if it was never shown. The tests hold their forms in local
  // smart pointers, which also free them when a failed check returns early.
  void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

  void everyWindow_data() {
    QTest::addColumn<Maker>("make");
    for (const auto& [name, maker] : programs()) QTest::newRow(qPrintable(name)) << maker;
  }
  void everyWindow() {
    QFETCH(Maker, make);
    scalar::AnswerScript noAnswers({});  // a step that asks for a number gets none
    std::unique_ptr<shell::StepForm> form = make();
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QVERIFY(!form->windowTitle().isEmpty());
    QCOMPARE(form->minimumSize(), form->maximumSize());
    checkIdle(form.get());

    probe::Probe p(form.get());
    p.click(QStringLiteral("bbStart"));
    QCOMPARE(p.buttons().left(3), QStringLiteral("011"));
    QVERIFY(p.highlightedLine() > 0);
    p.click(QStringLiteral("bbStop"));
    checkIdle(form.get());
    // The screen text ends in empty lines after the last message, so they are dropped before the
    // comparison. The emptiness check that follows guards last(), which must not be called on an
    // empty list.
    QStringList screen = p.screenLines();
    while (!screen.isEmpty() && screen.last().isEmpty()) screen.removeLast();
    QVERIFY(!screen.isEmpty());
    QCOMPARE(screen.last(), QStringLiteral("Программа закончена..."));
  }

  // The panes of the tabbed windows: the listing area between the task line and the
  // button panel, the memory area beside it, and the screen at its bottom, all laid out
  // on a tab sheet of the client size less 8 x 28.
  void tabbedPanes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("listing");
    QTest::addColumn<QSize>("memory");
    QTest::addColumn<QSize>("screen");
    auto row = [](const char* name, QSize listing, QSize memory, QSize screen) {
      QTest::newRow(name) << QString::fromLatin1(name) << listing << memory << screen;
    };
    for (const char* name : {"MatrixExtremum", "MatrixEvenCount"}) row(name, {441, 575}, {523, 575}, {521, 228});
    for (const char* name : {"ExamA17_32", "ExamA17_31", "ExamA17_56", "ExamA17_30", "ExamA17_35"})
      row(name, {387, 595}, {661, 595}, {659, 241});
    for (const char* name : {"ExamA17_55", "ExamA17_37", "ExamA17_39", "ExamA17_52", "ExamA17_15", "ExamA17_40"})
      row(name, {387, 542}, {661, 542}, {659, 241});
    for (const char* name : {"ExamA17_11", "ExamA17_54", "ExamA17_13", "ExamA17_10"})
      row(name, {387, 509}, {661, 509}, {659, 241});
    row("ArrayEvenCount", {387, 542}, {603, 542}, {601, 241});
    // The two pane widths add up to the sheet width. For MinOfTwo, 420 + 427 = 847, which is the
    // 855-pixel window less 8. The height 444 is the sheet's 513 less 69 for the task line and the
    // button panel.
    row("MinOfTwo", {420, 444}, {427, 444}, {425, 241});
    row("PowerOfTwo", {393, 515}, {402, 515}, {400, 281});
    row("FactorialFor", {433, 436}, {402, 436}, {400, 241});
    row("TabulateFunction", {385, 444}, {426, 444}, {424, 241});
    row("FactorialWhile", {411, 444}, {400, 444}, {398, 241});
  }
  void tabbedPanes() {
    QFETCH(QString, name);
    const Maker maker = makerOf(name);
    QVERIFY(maker);
    std::unique_ptr<shell::StepForm> form = maker();
    // The factories return the base type, while the panes belong to LessonForm. A program whose
    // form is not a LessonForm would fail here, so it cannot have a row in this table.
    auto* f = dynamic_cast<shell::LessonForm*>(form.get());
    QVERIFY(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    const QSize sheet = f->size() - QSize(8, 28);
    for (const char* tab : {"Демонстрация", "TabSheet2"}) QCOMPARE(f->findChild<QWidget*>(tab)->size(), sheet);
    // Memo1 is measured while the second page is current, and the first page is brought back
    // before its panes are measured, since a page that is not showing may not have its final size
    // yet.
    f->PageControl1->setCurrentIndex(1);
    QCOMPARE(f->Memo1->size(), sheet);
    f->PageControl1->setCurrentIndex(0);
    // A form without a ScrollBox1 has its listing measured on Panel8 instead. The cast gives both
    // branches of the conditional the same pointer type.
    QWidget* listing = f->ScrollBox1 ? static_cast<QWidget*>(f->ScrollBox1) : f->Panel8;
    QTEST(listing->size(), "listing");
    QTEST(f->Panel2->size(), "memory");
    QTEST(f->mOut->size(), "screen");
    QCOMPARE(f->Label4->parentWidget()->width(), sheet.width());
    f->close();
  }
};

QTEST_MAIN(ProgramsTest)
#include "test_programs.moc"
