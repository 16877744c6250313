// Every lesson program's main window: it opens idle, and Stop after the first step
// returns it to idle with the end message.
#include <QLabel>
#include <QRegularExpression>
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
#include "probe.h"

using Maker = std::function<std::unique_ptr<shell::StepForm>()>;
Q_DECLARE_METATYPE(Maker)

namespace {
// The memory cells of both window kinds.
QList<QLabel*> cells(QWidget* form) {
  static const QRegularExpression names(QStringLiteral("^(z_.+|za\\d+|m[1-5]|xx|yy|lIMin|lTemp|lMax|liMax)$"));
  return form->findChildren<QLabel*>(names);
}

void checkIdle(QWidget* form) {
  probe::Probe p(form);
  QCOMPARE(p.buttons(), QStringLiteral("10010"));
  QCOMPARE(p.highlightedLine(), 0);
  const QList<QLabel*> all = cells(form);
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
  void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

  void everyWindow_data() {
    QTest::addColumn<Maker>("make");
    QTest::newRow("ArrayEvenCount") << Maker(
        [] { return std::unique_ptr<shell::StepForm>(new ArrayEvenCount::TForm1); });
    QTest::newRow("ArrayKeyboardInput") << Maker(
        [] { return std::unique_ptr<shell::StepForm>(new ArrayKeyboardInput::TForm1); });
    QTest::newRow("ArrayMaximum") << Maker([] { return std::unique_ptr<shell::StepForm>(new ArrayMaximum::TForm1); });
    QTest::newRow("ArrayMaximumIndex") << Maker(
        [] { return std::unique_ptr<shell::StepForm>(new ArrayMaximumIndex::TForm1); });
    QTest::newRow("ArrayRandomFill") << Maker(
        [] { return std::unique_ptr<shell::StepForm>(new ArrayRandomFill::TForm1); });
    QTest::newRow("ExamA17_10") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_10::TForm1); });
    QTest::newRow("ExamA17_11") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_11::TForm1); });
    QTest::newRow("ExamA17_13") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_13::TForm1); });
    QTest::newRow("ExamA17_15") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_15::TForm1); });
    QTest::newRow("ExamA17_30") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_30::TForm1); });
    QTest::newRow("ExamA17_31") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_31::TForm1); });
    QTest::newRow("ExamA17_32") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_32::TForm1); });
    QTest::newRow("ExamA17_35") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_35::TForm1); });
    QTest::newRow("ExamA17_37") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_37::TForm1); });
    QTest::newRow("ExamA17_39") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_39::TForm1); });
    QTest::newRow("ExamA17_40") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_40::TForm1); });
    QTest::newRow("ExamA17_52") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_52::TForm1); });
    QTest::newRow("ExamA17_54") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_54::TForm1); });
    QTest::newRow("ExamA17_55") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_55::TForm1); });
    QTest::newRow("ExamA17_56") << Maker([] { return std::unique_ptr<shell::StepForm>(new ExamA17_56::TForm1); });
    QTest::newRow("FactorialFor") << Maker([] { return std::unique_ptr<shell::StepForm>(new FactorialFor::TForm1); });
    QTest::newRow("FactorialWhile") << Maker(
        [] { return std::unique_ptr<shell::StepForm>(new FactorialWhile::TForm1); });
    QTest::newRow("MatrixEvenCount") << Maker(
        [] { return std::unique_ptr<shell::StepForm>(new MatrixEvenCount::TForm1); });
    QTest::newRow("MatrixExtremum") << Maker(
        [] { return std::unique_ptr<shell::StepForm>(new MatrixExtremum::TForm1); });
    QTest::newRow("MinOfTwo") << Maker([] { return std::unique_ptr<shell::StepForm>(new MinOfTwo::TForm1); });
    QTest::newRow("PowerOfTwo") << Maker([] { return std::unique_ptr<shell::StepForm>(new PowerOfTwo::TForm1); });
    QTest::newRow("SelectionSort") << Maker([] { return std::unique_ptr<shell::StepForm>(new SelectionSort::TForm1); });
    QTest::newRow("TabulateFunction") << Maker(
        [] { return std::unique_ptr<shell::StepForm>(new TabulateFunction::TForm1); });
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
    QStringList screen = p.screenLines();
    while (!screen.isEmpty() && screen.last().isEmpty()) screen.removeLast();
    QVERIFY(!screen.isEmpty());
    QCOMPARE(screen.last(), QStringLiteral("Программа закончена..."));
  }
};

QTEST_MAIN(ProgramsTest)
#include "test_programs.moc"
