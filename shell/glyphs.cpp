/*
 * Paints a disc on a transparent pixmap, then the chosen symbol over it. Filled symbols use the
 * white brush without an outline, while line symbols set a pen of their own.
 */
#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace shell {

QIcon GlyphIcon(Glyph g) {
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(g == Glyph::Clock ? QColor(128, 128, 128) : QColor(72, 72, 72));
  p.drawEllipse(QRectF(1, 1, 22, 22));
  p.setBrush(Qt::white);
  switch (g) {
    case Glyph::Play: {
      QPainterPath t;
      // The corners average to x = (9 + 18 + 9) / 3 = 12, so the triangle balances on the disc's
      // centre.
      t.moveTo(9, 6.5);
      t.lineTo(18, 12);
      t.lineTo(9, 17.5);
      t.closeSubpath();
      p.drawPath(t);
      break;
    }
    case Glyph::Chevron: {
      QPen pen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({QPointF(10, 7), QPointF(15, 12), QPointF(10, 17)}));
      break;
    }
    case Glyph::Square: p.drawRect(QRectF(7.5, 7.5, 9, 9)); break;
    case Glyph::Clock: {
      QPen pen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap);
      p.setPen(pen);
      // Both hands start at the disc's centre and show about four o'clock.
      p.drawLine(QPointF(12, 12), QPointF(12, 5.5));
      p.drawLine(QPointF(12, 12), QPointF(16.5, 14.5));
      break;
    }
    case Glyph::Pause:
      p.drawRect(QRectF(8, 7, 3, 10));
      p.drawRect(QRectF(13, 7, 3, 10));
      break;
  }
  // The painter lets go of the pixmap before the icon takes it.
  p.end();
  return QIcon(pm);
}

}  // namespace shell
