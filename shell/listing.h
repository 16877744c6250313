#pragma once
// The listing of a lesson's program: one label per line on the code panel and its
// line number on the gutter panel, with the current-line highlight and the tints.
#include <QStringList>
#include <vector>

#include "colors.h"
#include "lineset.h"

class QLabel;
class QWidget;

namespace shell {

class Listing {
 public:
  // Builds one code label per line on codePanel (named code1, code2, ...) and its
  // number on gutterPanel (named gutter1, ...), stacked top-down, one line high each.
  void Build(const QStringList& lines, QWidget* codePanel, QWidget* gutterPanel);

  int LineCount() const { return int(ACodeString.size()); }
  int LineHeight() const { return lineHeight_; }

  // Every line white, then `line` yellow when it is a line of the listing.
  void SelectLine(int line);
  // Lines in q blue, all others black.
  void CodeColor(const qq& q);
  // Lines in q violet, the others keep their colours.
  void LoopCodeColor(const qq& q);
  // The font colour of one line (condition colouring); other numbers do nothing.
  void SetLineColor(int line, const TColor& c);

  // Element k is the label of line k + 1.
  std::vector<QLabel*> ACodeString;

 private:
  int lineHeight_ = 0;
};

}  // namespace shell
