#pragma once
// The fixed-listing array lessons: a window whose listing is a set of fixed labels
// code1..codeN, the array m[1..5] shown in the cells m1..m5, one cell per scalar
// variable, the screen Memo1, and the step buttons with their keyboard shortcuts.
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "cells.h"
#include "lineset.h"
#include "screen.h"
#include "stepform.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QScrollArea;

namespace fixed {

inline constexpr int kElements = 5;  // m[1..5]

// A scalar cell besides X: its panel, its caption label and the cell itself.
struct ScalarCell {
  QString panel;
  QString label;
  QString caption;
  QString cell;
};

// One lesson's row of the window table: everything in which the five windows differ.
struct FixedLesson {
  QString caption;
  QSize clientSize;
  int listingWidth = 350;       // Panel1
  bool listingScrolls = false;  // the listing labels lie in ScrollBox1
  QStringList programText;      // the caption of code1, code2, ...
  std::vector<QPoint> linePos;  // left, top of each listing label
  int lineFontPx = 24;
  QSize lineSize{0, 29};  // width 0: as wide as its text
  shell::qq greenLines;   // listing lines in dark green
  std::vector<ScalarCell> furtherCells;
  bool creamScreen = true;  // otherwise the memo keeps the platform's window colour
  int screenPanelHeight = 228;
  int buttonPanelHeight = 53;
  std::array<int, 5> buttonLefts{};  // Start, Next, Stop, Auto, Pause
  int buttonTop = 6;
  bool copyAction = false;    // Ctrl+C copies the listing
  bool tintsListing = false;  // the steps paint loops blue; Stop paints the listing black
};

// The listing lines 1 to 10 that go with FillAndPrintStep: the heading with the
// lesson's variables, the fill loop (lines 7 and 8) and the print loop (9 and 10);
// besideHeader: each loop's statement is a label of its own right of the header.
QStringList FillAndPrintListing(const QString& variables, bool besideHeader);

// Listing positions of the two search lessons: left 4, except the statements that
// stand right of their header on one row (lines 8 and 10 at 234, line 15 at line15Left).
std::vector<QPoint> PairedLinePositions(const std::vector<int>& tops, int line15Left);

inline const shell::TColor clDarkGreen = shell::fromBgr(0x0000771E);

class FixedForm : public shell::StepForm {
 public:
  explicit FixedForm(const FixedLesson& lesson);

  // Start: the first step highlights its own line, so the highlight is not cleared.
  void bbStartClick() override;
  // Stop with this window's cells: all idle and "?!", the end message on the screen.
  void bbStopClick() override;

  // Line `Line` yellow, every other listing line white.
  void SelectLine(int Line) override;
  // Line n blue when n + 1 is in q, black otherwise.
  void TextColor(const shell::qq& q);
  // Array cell k written (yellow) or read, the other four idle; k outside 1..5: all idle.
  void ArrayColor(int k, bool Written);

  // The keyboard shortcuts: each acts only while its button is enabled.
  void aStartExecute();
  void AStopExecute();
  void aAutoExecute();
  void aNextExecute();
  // Puts the listing on the clipboard, one line each ended by CR LF.
  void ACopyCodeExecute();

  shell::Cell* cell(const QString& name) const;
  int LineCount() const { return int(codem.size()) - 1; }

  std::array<shell::Cell*, kElements + 1> mm{};  // mm[1..5]
  std::vector<QLabel*> codem;                    // codem[1..N]
  shell::Cell* xx = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  shell::Screen output;  // the screen shown in Memo1

 protected:
  // The fill and print loops that four lessons share (states 0 to 6; the print loop
  // leaves to state 7). Returns false for any other state.
  bool FillAndPrintStep();

  // m[k]; an index outside 1..5 reaches a spare slot, never past the array.
  int32_t& M(int32_t k) { return m[k >= 1 && k <= kElements ? k : 0]; }
  // The cell of m[k] shows its value.
  void ShowElement(int32_t k);
  // The background of array cell k alone; k outside 1..5 does nothing.
  void SetArrayBackground(int32_t k, const shell::TColor& c);
  // x := v, shown written.
  void SetX(int32_t v);
  // The increment of a for loop over x: x := x + 1, every array cell idle, x shown written.
  void StepX();
  // write(m[x]:5): the element goes to the screen, its cell read, x idle.
  void PrintX();

  int32_t x = 0;

 private:
  void BuildWindow(const FixedLesson& lesson);
  void BuildActions();
  void FormCreate();

  std::array<int32_t, kElements + 1> m{};  // m[1..5]; m[0] is the spare slot
  std::vector<shell::Cell*> scalarCells_;  // xx and the lesson's further cells
  const bool tintsListing_;
};

}  // namespace fixed
