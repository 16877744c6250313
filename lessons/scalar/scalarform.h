#pragma once
// The scalar lessons: Pascal programs on a few scalar variables (a conditional
// statement, counting loops, loops with a condition). Every lesson has the common
// lesson window with one memory cell per variable; its table row gives the window's
// values, and each lesson brings its own step engine.
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "lessonform.h"

namespace scalar {

// One variable's cell and its caption label in the memory area.
struct ScalarCell {
  QString name;       // the cell, z_ plus the variable
  QString labelName;  // its caption label
  QString labelText;  // "X:", "MIN:", ...
  QPoint labelAt;
  QPoint cellAt;
  QSize size;
  int fontPx = 40;
};

struct ScalarLesson {
  QString caption;
  QSize clientSize;
  QString taskText;
  int listingWidth = 0;
  int screenPanelHeight = 266;
  QStringList programText;
  std::vector<ScalarCell> cells;  // in declaration order (also the order Stop resets them)
};

// The lesson window of a scalar lesson's table row.
shell::WindowDescription ScalarWindow(const ScalarLesson& lesson);

// The prompt the lessons reading N print and ask with.
inline const QString kPromptN = QStringLiteral("Введите N: ");

class ScalarForm : public shell::LessonForm {
 public:
  explicit ScalarForm(const ScalarLesson& lesson);
  // Stop is the common frame: every cell "?!" and idle in declaration order, the
  // listing black, the end message on the screen.

 protected:
  void FormCreate();
  // var := value, shown written in its cell.
  static void Assign(int32_t& var, shell::Cell* cell, int32_t value);
  // write('Введите N: '): the run's first step, on a cleared screen.
  void PromptN();
  // readln(n): asks for N until a valid number is confirmed (the window takes no
  // input meanwhile), shows it written in its cell and echoes the typed text after
  // the prompt.
  void ReadN(int32_t& var, shell::Cell* cell, bool refuseNegatives);
};

// The user's decimal separator.
QString DecimalPoint();
// A real value as a cell shows it: the shortest text of at most 15 significant
// digits, no trailing zeros.
QString RealToStr(double v, const QString& point = DecimalPoint());
// write(v:width:decimals): rounded half away from zero, right-aligned, never cut.
QString FormatReal(double v, int width, int decimals, const QString& point = DecimalPoint());

}  // namespace scalar
