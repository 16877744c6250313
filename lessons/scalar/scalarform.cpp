/*
 * Turns a lesson's table row into the common window description and gives the scalar lessons their
 * shared steps. Construction hands that description to the base form, then builds the listing and
 * finishes creation, in that order. A run calls PromptN before ReadN, because ReadN writes its
 * echo onto the line that PromptN added.
 */
#include "scalarform.h"

#include <QLocale>

#include "arith.h"
#include "askinteger.h"

namespace scalar {

shell::WindowDescription ScalarWindow(const ScalarLesson& lesson) {
  shell::WindowDescription d;
  d.caption = lesson.caption;
  d.clientSize = lesson.clientSize;
  d.taskText = lesson.taskText;
  d.listingWidth = lesson.listingWidth;
  d.screenPanelHeight = lesson.screenPanelHeight;
  d.programText = lesson.programText;
  // Each table entry yields one cell and one caption, pushed in table order.
  for (const ScalarCell& c : lesson.cells) {
    d.scalarCells.push_back({c.name, c.cellAt.x(), c.cellAt.y(), c.size.width(), c.size.height(), c.fontPx});
    d.captions.push_back({c.labelName, c.labelText, c.labelAt.x(), c.labelAt.y()});
  }
  return d;
}

ScalarForm::ScalarForm(const ScalarLesson& lesson) : LessonForm(ScalarWindow(lesson)) { FormCreate(); }

void ScalarForm::FormCreate() {
  BuildListing();
  FinishCreate();
}

void ScalarForm::Assign(int32_t& var, shell::Cell* cell, int32_t value) { shell::Assign(var, cell, value); }

void ScalarForm::PromptN() {
  output.Clear();
  output.Add(kPromptN);
}

void ScalarForm::ReadN(int32_t& var, shell::Cell* cell, bool refuseNegatives) {
  const IntegerAnswer a = AskInteger(this, kAskIntegerCaption, kPromptN, refuseNegatives);
  Assign(var, cell, a.number);
  output.Write(a.text);
}

QString DecimalPoint() { return QLocale::system().decimalPoint(); }

// The limit of 15 digits hides binary noise: 0.1 + 0.2 shows as 0.3. From 1e15 upward the text
// takes exponent form.
QString RealToStr(double v, const QString& point) {
  return QString::number(v, 'g', 15).replace(QLatin1Char('.'), point);
}

QString FormatReal(double v, int width, int decimals, const QString& point) {
  // Qt's fixed-point conversion rounds an exact tie away from zero (21.25 -> 21.3),
  // where the C library's printf rounds it to even.
  return QStringLiteral("%1").arg(QString::number(v, 'f', decimals).replace(QLatin1Char('.'), point), width);
}

}  // namespace scalar
