/*
 * Shows values in cells along two separate channels: the caption, whose font is refitted on each
 * change, and the palette, which carries the colours. MakeCell stores the nominal font height as a
 * dynamic property of the cell, and SetCaption starts from it each time. Assign goes through
 * ShowValue, which sets the caption first and then, if asked, the written colour.
 */
#include "cells.h"

#include <QLabel>
#include <QPainter>

#include "fonts.h"

namespace shell {
namespace {
const char* const kNominalPx = "nominalPixelHeight";
}

void SetBackground(QWidget* w, const TColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  // Without this a plain child widget leaves its background unpainted and the parent shows
  // through.
  w->setAutoFillBackground(true);
}
TColor Background(const QWidget* w) { return w->palette().color(QPalette::Window); }

void SetFontColor(QWidget* w, const TColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, c);
  w->setPalette(pal);
}
TColor FontColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

Cell::Cell(QWidget* parent, bool framed) : QLabel(parent), framed_(framed) {
  // The caption keeps clear of the frame; an unframed cell keeps a pixel of its own.
  const int m = framed ? 3 : 1;
  setContentsMargins(m, m, m, m);
}

void Cell::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!framed_) return;
  QPainter p(this);
  const int right = width() - 1, bottom = height() - 1;
  p.setPen(clWindowFrame);
  p.drawRect(0, 0, right, bottom);  // a stroked rectangle covers one pixel more each way
  // The bevel inside it: light above and on the left, shadow on the right and below
  // (the two corners where they meet are shadow).
  p.setPen(clBtnHighlight);
  // With a width of 60, right is 59: the border takes columns 0 and 59, this line runs from 1 to
  // 57, and the shadow has column 58.
  p.drawLine(1, 1, right - 2, 1);
  p.drawLine(1, 1, 1, bottom - 2);
  p.setPen(clBtnShadow);
  p.drawLine(right - 1, 1, right - 1, bottom - 1);
  p.drawLine(1, bottom - 1, right - 1, bottom - 1);
}

Cell* MakeCell(QWidget* parent, const QString& name, const QRect& geometry, int fontPixelHeight, bool framed) {
  auto* cell = new Cell(parent, framed);
  cell->setObjectName(name);
  cell->setGeometry(geometry);
  cell->setAlignment(Qt::AlignCenter);
  cell->setTextFormat(Qt::PlainText);
  cell->setFont(SansFont(fontPixelHeight, true));
  cell->setProperty(kNominalPx, fontPixelHeight);
  SetFontColor(cell, clMaroon);
  SetBackground(cell, clInfoBk);
  // This comes last because the fitting reads the geometry, the font and the nominal height set
  // above.
  SetCaption(cell, QStringLiteral("?!"));
  return cell;
}

void SetCaption(Cell* cell, const QString& text) {
  cell->setText(text);
  // A cell without the property gives 0 here and keeps its font.
  int px = cell->property(kNominalPx).toInt();
  if (px <= 0) return;
  const int room = cell->contentsRect().width();
  QFont f = cell->font();
  // Starting from the nominal height lets a short caption grow back after a long one. The loop
  // then goes down a pixel at a time, no lower than 8; a framed cell 60 wide has 54 pixels of
  // room.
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
  // With mark false the background stays as the previous step left it.
  if (mark) MarkWrite(cell);
}

}  // namespace shell
