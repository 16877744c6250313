#pragma once
// Reading one integer from the learner: the input-query dialog that keeps coming back
// until its text is a valid 32-bit integer, and the text-to-integer conversion it uses.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace scalar {

// The conversion's failure value inside AskInteger, and the number that stands for
// "no valid number yet": a text that reads as -32001 is refused like an invalid one.
inline constexpr int32_t NoNumber = -32001;
inline const QString kAskIntegerCaption = QStringLiteral("Ввод целого числа");

// Text to a 32-bit integer: optional leading blanks (spaces only), an optional sign,
// then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X" (at
// most eight significant ones, read as a 32-bit pattern; a minus negates it with
// wrap-around), and nothing after the digits. Decimal values outside the 32-bit range
// fail. Returns false (and leaves value alone) when the text does not convert.
bool TryStrToInt(const QString& text, int32_t& value);
// The same with a default value for a text that does not convert.
int32_t StrToIntDef(const QString& text, int32_t def);

struct IntegerAnswer {
  int32_t number = NoNumber;
  QString text;  // as the learner typed it and last confirmed it with OK
};

// Asks until the learner confirms with OK a text that converts to a number other than
// NoNumber (and not negative when refuseNegatives). Cancel, Esc, the close box and a
// refused text bring the dialog back showing the text last confirmed with OK (empty
// at first). The dialog is application-modal: the rest of the program takes no input
// until it returns. Only when the application's event loops are being ended does it
// stop asking; it then returns 0 and the last confirmed text.
IntegerAnswer AskInteger(QWidget* parent, const QString& caption, const QString& prompt, bool refuseNegatives);

// How one showing of the dialog ended.
enum class Reply {
  Ok,       // text holds the box's text
  Cancel,   // Cancel, Esc or the close box
  Abandon,  // ended without an answer (the application is quitting): stop asking
};
// One showing of the dialog: the box opens holding `text`, all of it selected.
using InputQuery = std::function<Reply(QWidget* parent, const QString& caption, const QString& prompt, QString& text)>;
// The real dialog (a QInputDialog with OK and Cancel, at most 255 characters).
Reply InputQueryDialog(QWidget* parent, const QString& caption, const QString& prompt, QString& text);
// Replaces the dialog by another source of answers (tests); an empty function brings
// the real dialog back.
void SetInputQuery(InputQuery query);

// Test support: while it lives, the showings are answered from a list instead of the
// dialog, in order; an entry is the text confirmed with OK, std::nullopt a Cancel.
// Once the list is used up the asking stops (see Reply::Abandon), so a script that is
// too short ends the step instead of hanging the test.
class AnswerScript {
 public:
  explicit AnswerScript(QList<std::optional<QString>> answers);
  ~AnswerScript();
  AnswerScript(const AnswerScript&) = delete;
  AnswerScript& operator=(const AnswerScript&) = delete;

  QStringList shown;    // the box's text at each showing
  QStringList prompts;  // the prompt of each showing
  QStringList captions;
  bool usedUp() const { return next_ >= answers_.size(); }
  bool overrun() const { return overrun_; }  // asked once more than there were answers

 private:
  QList<std::optional<QString>> answers_;
  qsizetype next_ = 0;
  bool overrun_ = false;
};

}  // namespace scalar
