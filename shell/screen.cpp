#include "screen.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace shell {

// The text is kept as its lines: lines_.last() is the line after the last line break,
// empty when the text is empty or ends with a line break.

int ScreenText::lineCount() const { return lines_.last().isEmpty() ? int(lines_.size()) - 1 : int(lines_.size()); }

void ScreenText::clear() {
  lines_ = QStringList{QString()};
  changed_ = 0;
}

void ScreenText::add(const QString& s) {
  if (lines_.last().isEmpty()) {
    // s takes the place of the empty last line, and a new empty last line follows.
    lines_.last() = s;
    changed_ = int(lines_.size()) - 1;
    lines_.append(QString());
  } else {
    // A line break and s; an empty s gets a second line break.
    lines_.append(s);
    changed_ = int(lines_.size()) - 1;
    if (s.isEmpty()) lines_.append(QString());
  }
}

void ScreenText::write(const QString& s) {
  if (!lines_.last().isEmpty() || lines_.size() == 1) {
    lines_.last() += s;  // the last line holds text, or the text is empty
    changed_ = int(lines_.size()) - 1;
  } else {
    lines_[lines_.size() - 2] += s;  // just before the final line break
    changed_ = int(lines_.size()) - 2;
  }
}

void ScreenText::writeToRow(int row, const QString& s) {
  if (row < 1 || row > lines_.size()) return;
  lines_[row - 1] += s;
  changed_ = row - 1;
}

void Screen::attach(QPlainTextEdit* memo) {
  memo_ = memo;
  show();
}

void Screen::Clear() {
  text_.clear();
  show();
}
void Screen::Add(const QString& s) {
  text_.add(s);
  show();
}
void Screen::Write(const QString& s) {
  text_.write(s);
  show();
}
void Screen::WriteRow(int row, const QString& s) {
  text_.writeToRow(row, s);
  show();
}

// Shows the text in the memo and scrolls the changed line into view.
void Screen::show() {
  if (!memo_) return;
  memo_->setPlainText(text_.text(QStringLiteral("\n")));
  QTextBlock block = memo_->document()->findBlockByNumber(text_.changedLine());
  QTextCursor cursor(memo_->document());
  if (block.isValid()) {
    cursor.setPosition(block.position());
    cursor.movePosition(QTextCursor::EndOfBlock);
  }
  memo_->setTextCursor(cursor);
  memo_->ensureCursorVisible();
}

}  // namespace shell
