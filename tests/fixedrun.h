#pragma once
// Helpers of the fixed-listing lesson tests: stepping a window as a learner does and
// reading its array cells.
#include <QStringList>
#include <QTest>

#include "fixedform.h"
#include "probe.h"
#include "steprun.h"

namespace fixedtest {

inline const QString kEnd = QStringLiteral("Программа закончена...");

inline QStringList arrayCells() { return {"m1", "m2", "m3", "m4", "m5"}; }

// The shared step recorder, with the array cells of these windows.
struct Run : steprun::Run {
  explicit Run(fixed::FixedForm& form) : steprun::Run(form) {}
  int steps() const { return int(states.size()); }
  // The array cells with background c.
  QStringList array(const QColor& c) const {
    QStringList out;
    for (const QString& n : arrayCells())
      if (bg(n) == c) out << n;
    return out;
  }
  QStringList captions() const {
    QStringList out;
    for (const QString& n : arrayCells()) out << at(n);
    return out;
  }
};

// Shows the window and makes it the active one, as the shortcuts need.
inline bool showActive(QWidget& w) {
  w.show();
  w.activateWindow();
  return QTest::qWaitForWindowActive(&w);
}

// Every cell of the window shows "?!" on the idle colour.
inline bool allCellsIdle(const probe::Probe& p, const QStringList& cells) {
  for (const QString& c : cells)
    if (p.caption(c) != QLatin1String("?!") || p.background(c) != shell::clInfoBk) return false;
  return true;
}

// write(m[x]:5) for the five elements.
inline QString row(const QList<int>& m) {
  QString s;
  for (int v : m) s += QString::asprintf("%5d", v);
  return s;
}

}  // namespace fixedtest
