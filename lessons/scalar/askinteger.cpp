/*
 * Converts typed text to a 32-bit integer and repeats a dialog until that works. AskInteger runs
 * the loop: each showing comes from the function held by currentQuery or, when that is empty, from
 * InputQueryDialog, and confirmed text goes through StrToIntDef to TryStrToInt. AnswerScript puts
 * its own function into that shared slot, so prepared answers take the same path as typed ones.
 */
#include "askinteger.h"

#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>

namespace scalar {
namespace {

int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

// QChar::isDigit would also accept digits of other scripts, for which subtracting u'0' in
// TryStrToInt gives no digit value.
bool isDecimalDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

InputQuery& currentQuery() {
  static InputQuery query;
  return query;
}

}  // namespace

bool TryStrToInt(const QString& text, int32_t& value) {
  const qsizetype n = text.size();
  qsizetype p = 0;
  while (p < n && text[p] == u' ') ++p;
  bool negative = false;
  if (p < n && (text[p] == u'+' || text[p] == u'-')) negative = text[p++] == u'-';

  bool hex = false;
  if (p < n && (text[p] == u'$' || text[p] == u'x' || text[p] == u'X')) {
    hex = true;
    p += 1;
  } else if (p + 1 < n && text[p] == u'0' && (text[p + 1] == u'x' || text[p + 1] == u'X')) {
    hex = true;
    p += 2;
  }

  // Lets both branches notice that no digit followed: "-" or "$" alone fails, and so does "--5",
  // where the second sign is not a digit.
  const qsizetype digitsFrom = p;
  if (hex) {
    uint32_t v = 0;
    int significant = 0;
    for (; p < n && hexDigit(text[p]) >= 0; ++p) {
      const int d = hexDigit(text[p]);
      // Leading zeros are not counted: "$0000000FF" has nine digits but two significant ones and
      // gives 255.
      if (significant > 0 || d != 0) ++significant;
      if (significant > 8) return false;
      v = v * 16u + uint32_t(d);
    }
    if (p == digitsFrom || p != n) return false;
    // Unsigned negation wraps by definition: "-$1" becomes FFFFFFFF and reads as -1, while
    // "-$FFFFFFFF" becomes 1.
    if (negative) v = 0u - v;
    value = static_cast<int32_t>(v);
    return true;
  }

  int64_t v = 0;
  for (; p < n && isDecimalDigit(text[p]); ++p) {
    v = v * 10 + (text[p].unicode() - u'0');
    // Lets 2147483648 through because it is valid after a minus; without one the check after the
    // loop refuses it. Returning at once also keeps v from overflowing on a long run of digits.
    if (v > int64_t(INT32_MAX) + 1) return false;
  }
  if (p == digitsFrom || p != n) return false;
  if (negative) v = -v;
  if (v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToIntDef(const QString& text, int32_t def) {
  int32_t v = def;
  return TryStrToInt(text, v) ? v : def;
}

Reply InputQueryDialog(QWidget* parent, const QString& caption, const QString& prompt, QString& text) {
  QInputDialog dialog(parent);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setTextValue(text);
  // The buttons read "OK" and "Cancel" whatever the desktop's language.
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Cancel"));
  // Wide enough for a title bar to show the whole caption. The dialog builds its layout
  // when first asked for its size, and that layout holds it to its contents' width
  // unless told to respect the dialog's own minimum.
  dialog.sizeHint();
  if (QLayout* layout = dialog.layout()) layout->setSizeConstraint(QLayout::SetDefaultConstraint);
  dialog.setMinimumWidth(270);
  if (auto* edit = dialog.findChild<QLineEdit*>()) {
    edit->setMaxLength(255);
    edit->selectAll();
  }
  // A learner's OK, Cancel, Esc or close box ends the dialog through done(); an event
  // loop ended from outside (the application quitting) does not.
  bool answered = false;
  // The result of exec() alone would make an outside ending look like Cancel, and AskInteger would
  // then ask again.
  QObject::connect(&dialog, &QDialog::finished, &dialog, [&answered] { answered = true; });
  const int result = dialog.exec();
  if (!answered) return Reply::Abandon;
  if (result != QDialog::Accepted) return Reply::Cancel;
  text = dialog.textValue();
  return Reply::Ok;
}

void SetInputQuery(InputQuery query) { currentQuery() = std::move(query); }

IntegerAnswer AskInteger(QWidget* parent, const QString& caption, const QString& prompt, bool refuseNegatives) {
  IntegerAnswer a;
  for (;;) {
    // A copy, so that only an OK changes a.text.
    QString box = a.text;
    const Reply reply =
        currentQuery() ? currentQuery()(parent, caption, prompt, box) : InputQueryDialog(parent, caption, prompt, box);
    if (reply == Reply::Abandon) return {0, a.text};
    if (reply == Reply::Ok) {
      a.text = box;
      a.number = StrToIntDef(box, NoNumber);
    }
    // A refused number stays in a.number but is refused again: with refuseNegatives, -5 followed
    // by Cancel still brings the dialog back. An acceptable number returns at once, so a later
    // Cancel can never deliver one.
    if (a.number != NoNumber && !(refuseNegatives && a.number < 0)) return a;
  }
}

AnswerScript::AnswerScript(QList<std::optional<QString>> answers) : answers_(std::move(answers)) {
  // The function holds this, so the object must not move, and the destructor has to take the
  // function out again.
  SetInputQuery([this](QWidget*, const QString& caption, const QString& prompt, QString& text) {
    shown << text;
    prompts << prompt;
    captions << caption;
    if (usedUp()) {
      overrun_ = true;
      return Reply::Abandon;
    }
    const std::optional<QString>& answer = answers_[next_++];
    if (!answer) return Reply::Cancel;
    text = *answer;
    return Reply::Ok;
  });
}

AnswerScript::~AnswerScript() { SetInputQuery({}); }

}  // namespace scalar
