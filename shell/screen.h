#pragma once
// The lesson's output screen: a text of lines separated by line breaks, changed by
// Clear, Add, Write and Write-to-row. ScreenText is the model alone; Screen shows a
// model in a read-only memo.
#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace shell {

class ScreenText {
 public:
  // Every line of the text, the last (possibly empty) one included; never empty itself.
  const QStringList& lines() const { return lines_; }
  // The lines except an empty last line.
  int lineCount() const;
  // The whole text with the given line break.
  QString text(const QString& lineBreak = QStringLiteral("\r\n")) const { return lines_.join(lineBreak); }

  void clear();
  // writeln(s): s ends a line of its own (see the class comment in screen.cpp).
  void add(const QString& s);
  // write(s): s goes to the end of the last counted line.
  void write(const QString& s);
  // s goes to the end of line `row` (1-based); a line that does not exist is left alone.
  void writeToRow(int row, const QString& s);

  // Index (0-based) of the line the last operation changed.
  int changedLine() const { return changed_; }

 private:
  QStringList lines_{QString()};
  int changed_ = 0;
};

class Screen {
 public:
  explicit Screen(QPlainTextEdit* memo = nullptr) : memo_(memo) {}
  void attach(QPlainTextEdit* memo);

  void Clear();
  void Add(const QString& s);
  void Write(const QString& s);
  void WriteRow(int row, const QString& s);

  const ScreenText& model() const { return text_; }

 private:
  void show();
  QPlainTextEdit* memo_ = nullptr;
  ScreenText text_;
};

}  // namespace shell
