#pragma once
// The common lesson window (task line, listing, memory area with the screen, step
// buttons, and the tab with the program text) built from a lesson's description.
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "cells.h"
#include "glyphs.h"
#include "listing.h"
#include "screen.h"
#include "stepform.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace shell {

// A memory cell: name and place in the memory area.
struct CellSpec {
  QString name;
  int left = 0, top = 0, width = 60, height = 57;
  int fontPx = 40;
};

// A disabled caption label of the memory area. width/height -1: sized to its text.
struct CaptionSpec {
  QString name;
  QString text;
  int left = 0, top = 0, width = -1, height = -1;
  int fontPx = 24;
  bool bold = true;
};

struct WindowDescription {
  QString caption;
  QSize clientSize;
  QString taskText;
  int listingWidth = 387;
  bool listingScrolls = false;  // the listing area is a scroll box (ScrollBox1)
  int screenPanelHeight = 266;
  int stopLeft = 156;
  QStringList programText;
  std::vector<CellSpec> scalarCells;  // z_i, z_k, ...
  std::vector<CellSpec> arrayCells;   // za..., in index order
  std::vector<CaptionSpec> captions;
};

inline const QString kEndMessage = QStringLiteral("Программа закончена...");
inline const QString kNoValue = QStringLiteral("?!");

class LessonForm : public StepForm {
 public:
  explicit LessonForm(const WindowDescription& d, QWidget* parent = nullptr);

  void SelectLine(int line) override { listing.SelectLine(line); }
  void CodeColor(const qq& q) { listing.CodeColor(q); }
  void LoopCodeColor(const qq& q) { listing.LoopCodeColor(q); }
  void SetLineColor(int line, const TColor& c) { listing.SetLineColor(line, c); }

  // The Stop frame with this window's cells: scalar cells back to "?!" and idle, the
  // listing black, array cells idle and "?!", then the end message on the screen.
  void bbStopClick() override;

  Cell* cell(const QString& name) const;

  QTabWidget* PageControl1 = nullptr;
  QWidget* Panel2 = nullptr;
  QWidget* Panel8 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  QWidget* CodePanel = nullptr;
  QWidget* NPanel = nullptr;
  QLabel* Label4 = nullptr;
  QPlainTextEdit* mOut = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

  Listing listing;
  Screen output;  // the screen shown in mOut
  std::vector<Cell*> scalarCells;
  std::vector<Cell*> arrayCells;

 protected:
  // Builds the listing from Memo1's lines.
  void BuildListing();
  // The end of FormCreate (NextStep 0, only Start and Auto enabled).
  using StepForm::FinishCreate;
};

// Centres a top-level window on the desktop it is on.
void CentreOnDesktop(QWidget* w);

// The pieces this window is made of, for other windows built on StepForm.
// A panel, with the raised edge when bevel is true.
QFrame* MakePanel(QWidget* parent, const QString& name, bool bevel, const TColor& colour = clBtnFace);
// A greyed heading of the memory area ("Экран:").
QLabel* MakeHeading(QWidget* parent, const QString& name, const QString& text);
// A step button with its glyph.
QPushButton* MakeStepButton(QWidget* parent, const QString& name, const QString& caption, Glyph g,
                            const QRect& geometry);
// A read-only memo (the screen, the program text).
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name);

}  // namespace shell
