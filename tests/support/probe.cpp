/*
 * Finds controls by object name below the form and reads their text, colours and enabled state;
 * nothing is cached, so a call shows the window as it is at that moment. Listing lines are the
 * widgets code1, code2 and so on, and lineCount bounds the loops over them. runToEnd clicks
 * through a run and takes the button pattern 10010 as the sign of an idle window.
 */
#include "probe.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>

namespace probe {
namespace {
const QColor kYellow(255, 255, 0);
}

QWidget* Probe::widget(const QString& name) const { return form_->findChild<QWidget*>(name); }

int Probe::lineCount() const {
  // Stops at the first missing number: with code1, code2 and code4 the count is 2.
  int n = 0;
  while (widget(QStringLiteral("code%1").arg(n + 1))) ++n;
  return n;
}

int Probe::highlightedLine() const {
  int found = 0;
  for (int n = 1, count = lineCount(); n <= count; ++n) {
    if (widget(QStringLiteral("code%1").arg(n))->palette().color(QPalette::Window) == kYellow) {
      if (found) return -1;
      found = n;
    }
  }
  return found;
}

QString Probe::lineText(int line) const {
  auto* l = qobject_cast<QLabel*>(widget(QStringLiteral("code%1").arg(line)));
  return l ? l->text() : QString();
}

QColor Probe::lineFont(int line) const {
  QWidget* w = widget(QStringLiteral("code%1").arg(line));
  return w ? w->palette().color(QPalette::WindowText) : QColor();
}

QList<int> Probe::linesColoured(const QColor& c) const {
  QList<int> out;
  for (int n = 1, count = lineCount(); n <= count; ++n)
    if (lineFont(n) == c) out.append(n);
  return out;
}

QString Probe::caption(const QString& cell) const {
  auto* l = qobject_cast<QLabel*>(widget(cell));
  return l ? l->text() : QStringLiteral("<no cell %1>").arg(cell);
}

QColor Probe::background(const QString& cell) const {
  QWidget* w = widget(cell);
  return w ? w->palette().color(QPalette::Window) : QColor();
}

QStringList Probe::screenLines() const {
  // mOut goes first because a window can have a Memo1 that is not its screen, such as the copy of
  // the listing in the array lessons.
  auto* m = form_->findChild<QPlainTextEdit*>(QStringLiteral("mOut"));
  if (!m) m = form_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
  return m ? m->toPlainText().split(QLatin1Char('\n')) : QStringList();
}

QString Probe::buttons() const {
  QString s;
  for (const char* name : {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"}) {
    QWidget* b = widget(QString::fromLatin1(name));
    s += b && b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
  }
  return s;
}

void Probe::click(const QString& button) const {
  if (auto* b = qobject_cast<QAbstractButton*>(widget(button))) b->click();
}

QList<int> runToEnd(const Probe& p, int limit) {
  // The last click ends the run and adds no line: a run of 92 steps gives 91 numbers.
  QList<int> lines;
  p.click(QStringLiteral("bbStart"));
  while (p.buttons() != QLatin1String("10010") && lines.size() < limit) {
    lines.append(p.highlightedLine());
    p.click(QStringLiteral("bbNext"));
  }
  return lines;
}

}  // namespace probe
