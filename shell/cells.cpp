#include "cells.h"

#include <QLabel>

#include "fonts.h"

namespace shell {
namespace {
const char* const kNominalPx = "nominalPixelHeight";
}

void SetBackground(QWidget* w, const TColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}
TColor Background(const QWidget* w) { return w->palette().color(QPalette::Window); }

void SetFontColor(QWidget* w, const TColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, c);
  w->setPalette(pal);
}
TColor FontColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

Cell* MakeCell(QWidget* parent, const QString& name, const QRect& geometry, int fontPixelHeight) {
  auto* cell = new QLabel(parent);
  cell->setObjectName(name);
  cell->setGeometry(geometry);
  cell->setFrameStyle(QFrame::Panel | QFrame::Raised);
  cell->setLineWidth(2);
  cell->setAlignment(Qt::AlignCenter);
  cell->setTextFormat(Qt::PlainText);
  cell->setFont(SansFont(fontPixelHeight, true));
  cell->setProperty(kNominalPx, fontPixelHeight);
  SetFontColor(cell, clMaroon);
  SetBackground(cell, clInfoBk);
  SetCaption(cell, QStringLiteral("?!"));
  return cell;
}

void SetCaption(Cell* cell, const QString& text) {
  cell->setText(text);
  int px = cell->property(kNominalPx).toInt();
  if (px <= 0) return;
  const int room = cell->width() - 2 * cell->frameWidth() - 2;
  QFont f = cell->font();
  f.setPixelSize(px);
  while (px > 8 && QFontMetrics(f).horizontalAdvance(text) > room) f.setPixelSize(--px);
  cell->setFont(f);
}

void CellColor(Cell* cell, TCellState state) {
  switch (state) {
    case stRead: SetBackground(cell, clReadBk); break;
    case stNone: SetBackground(cell, clInfoBk); break;
    case stWrite: SetBackground(cell, clYellow); break;
    default: break;
  }
}

void MarkRead(Cell* cell) { CellColor(cell, stRead); }
void UnMark(Cell* cell) { CellColor(cell, stNone); }
void MarkWrite(Cell* cell) { CellColor(cell, stWrite); }

void Assign(int32_t& var, Cell* cell, int32_t value) {
  var = value;
  ShowValue(cell, QString::number(value), true);
}

void ShowValue(Cell* cell, const QString& text, bool mark) {
  SetCaption(cell, text);
  if (mark) MarkWrite(cell);
}

}  // namespace shell
