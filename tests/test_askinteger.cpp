// Reading an integer: the text-to-integer conversion, the asking loop of AskInteger
// (from scripted answers) and the real dialog (answered as a learner would).
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "askinteger.h"
#include "entry.h"
#include "modal_answerer.h"

using namespace scalar;

namespace {

// What a showing of the dialog looked like.
struct Seen {
  // These are read before the answer acts, so text is what the field opened with and selected is
  // the part of it that was marked at that moment.
  QString caption, prompt, text, selected;
  int maxLength = 0;
  bool appModal = false;
  int width = 0;
  QStringList buttons;  // the push buttons' texts, in the order the dialog holds them
};

using Action = ModalAnswerer::Action;

// Records the showing, then answers it.
Action seenThen(QList<Seen>& seen, std::function<void(QInputDialog*)> answer) {
  // The list is captured by reference and must outlive the answerer holding this lambda, while
  // answer is copied. A failing QVERIFY returns from the lambda alone, so such a showing is
  // neither recorded nor answered here.
  return [&seen, answer](QWidget* w) {
    auto* d = qobject_cast<QInputDialog*>(w);
    QVERIFY(d);
    auto* edit = d->findChild<QLineEdit*>();
    seen.append({d->windowTitle(),
                 d->labelText(),
                 edit->text(),
                 edit->selectedText(),
                 edit->maxLength(),
                 d->windowModality() == Qt::ApplicationModal,
                 d->width(),
                 {}});
    // The entry was appended with an empty button list. It is filled here, ahead of answer(d),
    // because the answer may close the dialog.
    for (auto* b : d->findChildren<QPushButton*>()) seen.last().buttons << b->text();
    answer(d);
  };
}

// Selecting the whole field first makes the typed text replace what an earlier refused answer left
// there: " $1F" typed over "12x" gives " $1F", not a mixture. Return in the line edit then
// triggers the dialog's default button.
std::function<void(QInputDialog*)> typeAndOk(const QString& text) {
  return [text](QInputDialog* d) {
    auto* edit = d->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  };
}
// Escape is sent to the line edit, which has no use for it, so it passes up to the dialog and
// rejects it.
std::function<void(QInputDialog*)> pressEsc() {
  return [](QInputDialog* d) { QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Escape); };
}
std::function<void(QInputDialog*)> clickCancel() {
  return [](QInputDialog* d) {
    // A button text may carry a mnemonic marker, as in "&Cancel". text() returns a copy, so
    // removing the ampersand for the comparison leaves the button itself unchanged.
    for (auto* b : d->findChildren<QPushButton*>())
      if (b->text().remove(QLatin1Char('&')) == QLatin1String("Cancel")) b->click();
  };
}
// QDialog treats being closed from its title bar as a rejection, so this is a third way to cancel
// beside Escape and the button.
std::function<void(QInputDialog*)> closeBox() {
  return [](QInputDialog* d) { d->close(); };
}

using Answers = QList<std::optional<QString>>;

}  // namespace

// The asking is tested on two levels: AnswerScript feeds texts to the loop and notes what would be
// shown, while ModalAnswerer works on dialogs that really open. Either must exist before
// AskInteger is called, since that call returns only when the asking has ended.
class AskIntegerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { shell::PrepareApplication(); }
  // Qt Test runs this after every test function and data row, when the test's local windows are
  // already destroyed. A dialog left behind, even a hidden one, is still a top-level widget and
  // fails here.
  void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

  void conversion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");
    auto ok = [](const char* name, const QString& text, int v) { QTest::newRow(name) << text << true << v; };
    // The 0 is a filler: for a row that does not convert, conversion() expects 77 or the default
    // instead of this column.
    auto bad = [](const char* name, const QString& text) { QTest::newRow(name) << text << false << 0; };
    ok("plain", "12", 12);
    ok("zero", "0", 0);
    ok("minus zero", "-0", 0);
    ok("leading zeros", "007", 7);
    ok("plus sign", "+12", 12);
    ok("leading blanks", "   42", 42);
    ok("blanks before sign", "  -5", -5);
    ok("largest", "2147483647", 2147483647);
    // The magnitude 2147483648 fits only with the minus sign; without it the same digits are the
    // "too large" row below.
    ok("smallest", "-2147483648", INT32_MIN);
    ok("smallest, leading zeros", "-0002147483648", INT32_MIN);
    ok("NoNumber itself converts", "-32001", -32001);
    ok("dollar hex", "$1F", 31);
    ok("0x hex", "0x1F", 31);
    ok("0X hex", "0X1f", 31);
    ok("x hex", "x1F", 31);
    ok("X hex", "X0C", 12);
    ok("signed hex", "-$10", -16);
    ok("plus hex", "+$0C", 12);
    // Hex digits give a 32-bit pattern and not a magnitude, so eight F digits are -1 and values
    // from $80000000 up come out negative.
    ok("hex all ones", "$FFFFFFFF", -1);
    ok("hex high bit", "$80000000", INT32_MIN);
    // Negating the smallest 32-bit integer wraps round to itself, so the sign makes no difference
    // here.
    ok("minus hex high bit", "-$80000000", INT32_MIN);
    // Nine digits are accepted when the leading ones are zeros. "$100000000" below also has nine,
    // but needs a 33rd bit and is refused.
    ok("hex leading zeros", "$000000001", 1);
    ok("hex eight digits", "$7FFFFFFF", INT32_MAX);
    ok("blank then hex", " 0x0C", 12);
    bad("empty", "");
    bad("blanks only", "   ");
    bad("lone minus", "-");
    bad("lone plus", "+");
    bad("letters", "abc");
    bad("trailing blank", "12 ");
    bad("inner blank", "1 2");
    bad("blank after sign", "- 5");
    bad("leading tab", "\t5");
    bad("decimal point", "1.5");
    bad("decimal comma", "1,5");
    bad("two signs", "--5");
    bad("sign after digit", "5-");
    bad("too large", "2147483648");
    bad("too small", "-2147483649");
    bad("very long", "99999999999999999999999");
    bad("prefix alone", "$");
    bad("0x alone", "0x");
    bad("hex nine digits", "$100000000");
    bad("hex bad digit", "$1G");
    bad("hex after decimal", "12x3");
    bad("letter x then blank", "x 1");
    // Both this character and the next count as digits in Unicode, so a check built on
    // QChar::isDigit would let them through.
    bad("arabic-indic digit", QString(QChar(0x0663)));
    bad("fullwidth digit", QString(QChar(0xFF13)));
  }
  void conversion() {
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, value);
    // 77 is a marker that no row expects as a value. Finding it afterwards shows that a failed
    // conversion left the output alone, which a starting value of 0 could not tell from a written
    // 0.
    int32_t v = 77;
    QCOMPARE(TryStrToInt(text, v), converts);
    QCOMPARE(v, converts ? value : 77);
    QCOMPARE(StrToIntDef(text, 0), converts ? value : 0);
  }

  // The asking loop: what comes back, with which text, and when it ends.
  void asking_data() {
    // An entry without a value (std::nullopt) stands for a cancelled dialog.
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<bool>("refuseNegatives");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // The text in the field at each asking, so the list has one entry per answer. A refused text
    // is offered again, and a cancel keeps whatever was offered before it.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("first answer") << Answers{"5"} << false << 5 << "5" << QStringList{""};
    QTest::newRow("cancel first: empty again")
        << Answers{std::nullopt, "5"} << false << 5 << "5" << QStringList{"", ""};
    QTest::newRow("invalid comes back with its text")
        << Answers{"12x", std::nullopt, "12"} << false << 12 << "12" << QStringList{"", "12x", "12x"};
    // -32001 converts, yet the loop refuses it as an answer; its neighbours -32000 and -32002 are
    // accepted.
    QTest::newRow("NoNumber refused") << Answers{"-32001", "-32000"} << false << -32000 << "-32000"
                                      << QStringList{"", "-32001"};
    QTest::newRow("-32002 accepted") << Answers{"-32002"} << false << -32002 << "-32002" << QStringList{""};
    QTest::newRow("text kept as typed") << Answers{"  $1F"} << false << 31 << "  $1F" << QStringList{""};
    // Zero is not negative and ends the asking. The cancel after "-3" brings "-3" back, hence its
    // two entries in the shown list.
    QTest::newRow("negatives refused") << Answers{"-3", std::nullopt, "-32002", "0"} << true << 0 << "0"
                                       << QStringList{"", "-3", "-3", "-32002"};
    QTest::newRow("negatives accepted") << Answers{"-3"} << false << -3 << "-3" << QStringList{""};
    QTest::newRow("smallest") << Answers{"-2147483648"} << false << INT32_MIN << "-2147483648" << QStringList{""};
    QTest::newRow("out of range refused") << Answers{"2147483648", "-2147483649", "1"} << false << 1 << "1"
                                          << QStringList{"", "2147483648", "-2147483649"};
  }
  void asking() {
    QFETCH(Answers, answers);
    QFETCH(bool, refuseNegatives);
    AnswerScript script(answers);
    const IntegerAnswer a = AskInteger(nullptr, kAskIntegerCaption, QStringLiteral("Введите N: "), refuseNegatives);
    QTEST(a.number, "number");
    QTEST(a.text, "text");
    QTEST(script.shown, "shown");
    QVERIFY(script.usedUp());
    QVERIFY(!script.overrun());
    // value(0) gives an empty string if nothing was asked, so the comparison fails cleanly where
    // an index would be out of range.
    QCOMPARE(script.prompts.value(0), QStringLiteral("Введите N: "));
    QCOMPARE(script.captions.value(0), QStringLiteral("Ввод целого числа"));
  }

  // A script that runs out ends the asking instead of hanging.
  void scriptOverrun() {
    AnswerScript script({"abc"});
    const IntegerAnswer a = AskInteger(nullptr, kAskIntegerCaption, QStringLiteral("p"), false);
    QVERIFY(script.overrun());
    QCOMPARE(a.number, 0);
    QCOMPARE(a.text, QStringLiteral("abc"));
  }

  // The real dialog, answered with keys and buttons.
  void realDialog() {
    QWidget main;
    main.show();
    QList<Seen> seen;
    // The five answers in turn: Cancel on the empty field, "12x" which is refused, Escape, the
    // close box, and " $1F", which is 31 and ends the loop.
    ModalAnswerer answerer({seenThen(seen, clickCancel()), seenThen(seen, typeAndOk("12x")), seenThen(seen, pressEsc()),
                            seenThen(seen, closeBox()), seenThen(seen, typeAndOk(" $1F"))});
    const IntegerAnswer a = AskInteger(&main, kAskIntegerCaption, QStringLiteral("Введите N: "), false);
    QVERIFY(answerer.done());
    QCOMPARE(a.number, 31);
    QCOMPARE(a.text, QStringLiteral(" $1F"));
    QCOMPARE(seen.size(), 5);
    // What each showing opens with. The Cancel leaves the field empty for the second, and the
    // refused "12x" then survives Escape and closing.
    const QStringList texts{"", "", "12x", "12x", "12x"};
    for (int k = 0; k < 5; ++k) {
      const Seen& s = seen[k];
      QCOMPARE(s.caption, QStringLiteral("Ввод целого числа"));
      QCOMPARE(s.prompt, QStringLiteral("Введите N: "));
      QCOMPARE(s.text, texts[k]);
      QCOMPARE(s.selected, texts[k]);  // the whole text selected
      QCOMPARE(s.maxLength, 255);
      QVERIFY(s.appModal);
      QVERIFY2(s.width >= 270, qPrintable(QString::number(s.width)));  // room for the caption in a title bar
      // Whatever the desktop's language (this test also runs with a Russian one).
      QCOMPARE(s.buttons.size(), 2);
      QVERIFY2(s.buttons.contains(QStringLiteral("OK")) && s.buttons.contains(QStringLiteral("Cancel")),
               qPrintable(s.buttons.join(u',')));
    }
  }

  // While the dialog is open the window behind it takes no clicks.
  void blocksTheWindow() {
    QWidget main;
    auto* button = new QPushButton(QStringLiteral("Stop"), &main);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // This runs inside the AskInteger call below, while the dialog is open. It has to end by
    // answering the dialog, or that call would not return.
    ModalAnswerer answerer({[&](QWidget* d) {
      // Input as the window system delivers it (QTest's widget overloads bypass modality).
      QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
      QTest::keyClick(main.windowHandle(), Qt::Key_Space);
      typeAndOk("1")(qobject_cast<QInputDialog*>(d));
    }});
    QCOMPARE(AskInteger(&main, kAskIntegerCaption, QStringLiteral("N: "), false).number, 1);
    QCOMPARE(clicks, 0);
    // The same click at the same place now counts, which proves that the 0 above came from the
    // dialog blocking the window and not from a click that missed the button.
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    QCOMPARE(clicks, 1);
  }

  // The application quitting while the dialog is open ends the asking: no hang.
  void quitWhileOpen() {
    QWidget main;
    main.show();
    // Values AskInteger does not return here, so the checks at the end also show that the call
    // came back and assigned its result.
    IntegerAnswer a{-1, QStringLiteral("unset")};
    QList<Seen> seen;
    ModalAnswerer answerer({seenThen(seen, typeAndOk("abc")), [](QWidget*) { QCoreApplication::exit(0); }});
    // The asking must start inside exec(), because exit() ends event loops that are already
    // running. The timer fires once the loop turns; "abc" is refused, and the second showing quits
    // the application.
    QTimer::singleShot(0, &main, [&] { a = AskInteger(&main, kAskIntegerCaption, QStringLiteral("N: "), false); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(answerer.done());
    QCOMPARE(a.number, 0);
    QCOMPARE(a.text, QStringLiteral("abc"));
  }
};

// The class with Q_OBJECT lives in this source file, so its generated meta-object code is included
// below it.
QTEST_MAIN(AskIntegerTest)
#include "test_askinteger.moc"
