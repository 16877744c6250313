#pragma once
// Memory cells: a cell shows a variable's value as its caption and, by its
// background, what the last step did with it.
#include <QLabel>
#include <QString>
#include <cstdint>

#include "colors.h"

class QRect;
class QWidget;

namespace shell {

using TCellState = int;
inline constexpr TCellState stRead = -1;
inline constexpr TCellState stNone = 0;
inline constexpr TCellState stWrite = 1;

// A memory cell: a label with the value as its caption. A framed cell draws, from the
// outside in, a single-line border, a 1-pixel raised bevel and a 1-pixel band of its own
// colour around the caption; an unframed one is the bare label.
class Cell : public QLabel {
  Q_OBJECT

 public:
  Cell(QWidget* parent, bool framed);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool framed_;
};

// Creates a memory cell with its look at the given place in its parent.
Cell* MakeCell(QWidget* parent, const QString& name, const QRect& geometry, int fontPixelHeight, bool framed = true);

// Background of a widget through its palette.
void SetBackground(QWidget* w, const TColor& c);
TColor Background(const QWidget* w);
// Font colour of a widget through its palette.
void SetFontColor(QWidget* w, const TColor& c);
TColor FontColor(const QWidget* w);

// Sets the caption; a caption wider than the cell is drawn in a smaller size of the
// cell's font so that it is never cut.
void SetCaption(Cell* cell, const QString& text);

void CellColor(Cell* cell, TCellState state);  // other states change nothing
void MarkRead(Cell* cell);
void UnMark(Cell* cell);
void MarkWrite(Cell* cell);
void ShowValue(Cell* cell, const QString& text, bool mark);
// An assignment: the variable takes the value, its cell shows it written.
void Assign(int32_t& var, Cell* cell, int32_t value);

}  // namespace shell
