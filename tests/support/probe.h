#pragma once
// Reads what the learner sees in a lesson window, through the controls' names.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace probe {

class Probe {
 public:
  explicit Probe(QWidget* form) : form_(form) {}

  // The highlighted (yellow) listing line; 0 when none, -1 when more than one.
  int highlightedLine() const;
  int lineCount() const;
  QString lineText(int line) const;
  QColor lineFont(int line) const;
  // Lines whose font has colour c, as a sorted list of numbers.
  QList<int> linesColoured(const QColor& c) const;

  QString caption(const QString& cell) const;
  QColor background(const QString& cell) const;

  // The screen's lines as the memo holds them (the last, possibly empty, included).
  QStringList screenLines() const;

  // The five step buttons' states as "10010" (Start, Next, Stop, Auto, Pause).
  QString buttons() const;
  // Clicks a button; a disabled button takes no click.
  void click(const QString& button) const;

  QWidget* widget(const QString& name) const;

 private:
  QWidget* form_;
};

// Runs clicks of "Next" until the window is idle again (at most `limit` clicks);
// returns the highlighted line before each click, starting after "Start".
QList<int> runToEnd(const Probe& p, int limit = 1000);

}  // namespace probe
