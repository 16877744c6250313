#pragma once
// Steps a lesson window as a learner does ("Start", then "Next", or the timer's tick
// in an automatic run), recording per step the state that ran and the line left
// highlighted.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include "probe.h"
#include "stepform.h"

namespace steprun {

struct Run {
  shell::StepForm& f;
  probe::Probe p{&f};
  QList<int> states;  // the state of every step of the run, in order
  QList<int> lines;   // the highlight after each step that did not end the run

  explicit Run(shell::StepForm& form) : f(form) {}
  bool idle() const { return p.buttons() == QLatin1String("10010"); }
  void start(const char* button = "bbStart") {
    states.clear();
    lines.clear();
    p.click(QString::fromLatin1(button));
    record(0);
  }
  void next() {
    const int state = f.NextStep;
    if (f.Auto)
      f.Timer1Timer();
    else
      p.click(QStringLiteral("bbNext"));
    record(state);
  }
  // Steps until the case of `state` has run `nth` times in this run.
  bool to(int state, int nth = 1) {
    while (states.count(state) < nth && !idle() && states.size() < kLimit) next();
    return states.count(state) >= nth;
  }
  void finish() {
    while (!idle() && states.size() < kLimit) next();
  }
  QString at(const QString& cell) const { return p.caption(cell); }
  QColor bg(const QString& cell) const { return p.background(cell); }
  QStringList screen() const { return p.screenLines(); }

 private:
  static constexpr int kLimit = 5000;
  void record(int state) {
    states << state;
    if (!idle()) lines << p.highlightedLine();
  }
};

}  // namespace steprun
