/*
 * Plays a Pascal matrix program one step at a time: each DoStep call handles the state in
 * NextStep, highlights listing lines, changes and colours the cells, then passes the following
 * state to Go. The states form three double loops over the same counters x_i and x_j, which fill,
 * print and evaluate A, and finish by printing x_k. MatrixWindow describes the window from the
 * lesson's values, and FormCreate finds the cells in it by the same generated names.
 */
#include "matrixform.h"

#include <QLabel>

#include "arith.h"
#include "random.h"

namespace matrix {
namespace {

using shell::qq;

constexpr int kColLeft[kCols] = {28, 83, 140, 197, 254};
constexpr int kRowTop[kRows] = {78, 132, 186};
constexpr int kColLabelLeft[kCols] = {46, 103, 161, 218, 276};
constexpr int kRowLabelTop[kRows] = {93, 149, 205};

// Row 2, column 4 gives "za24". MatrixWindow names the cells with this function and FormCreate
// looks them up with it, so the two stay in agreement. One digit per index keeps the names
// distinct.
QString cellName(int row, int col) { return QStringLiteral("za%1%2").arg(row).arg(col); }

}  // namespace

shell::WindowDescription MatrixWindow(const MatrixLesson& lesson) {
  shell::WindowDescription d;
  d.caption = lesson.caption;
  d.clientSize = QSize(972, 672);
  d.taskText = lesson.taskText;
  d.listingWidth = 441;
  d.listingScrolls = true;
  d.screenPanelHeight = 253;
  d.stopLeft = 156;
  d.programText = lesson.programText;
  d.scalarCells = {{QStringLiteral("z_i"), 356, 78},
                   {QStringLiteral("z_j"), 449, 78},
                   {QStringLiteral("z_k"), lesson.kCellAt.x(), lesson.kCellAt.y()}};
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) d.arrayCells.push_back({cellName(r, c), kColLeft[c - 1], kRowTop[r - 1]});
  d.captions = {{QStringLiteral("Label2"), QStringLiteral("Массив А:"), 97, 43},
                {QStringLiteral("Label1"), QStringLiteral("I:"), 329, 98},
                {QStringLiteral("Label19"), QStringLiteral("J:"), 422, 98},
                {QStringLiteral("Label6"), lesson.kLabel, lesson.kLabelAt.x(), lesson.kLabelAt.y()}};
  for (int r = 1; r <= kRows; ++r)
    d.captions.push_back(
        {QStringLiteral("LabelRow%1").arg(r), QString::number(r), 10, kRowLabelTop[r - 1], -1, -1, 19});
  for (int c = 1; c <= kCols; ++c)
    d.captions.push_back(
        {QStringLiteral("LabelCol%1").arg(c), QString::number(c), kColLabelLeft[c - 1], 243, -1, -1, 19});
  return d;
}

// The base class is given the window description before the body runs FormCreate, which fills ZA
// and the z_ pointers. lesson_ is a copy, so the caller's lesson need not outlive the form.
MatrixForm::MatrixForm(const MatrixLesson& lesson) : LessonForm(MatrixWindow(lesson)), lesson_(lesson) { FormCreate(); }

void MatrixForm::FormCreate() {
  BuildListing();
  // findChild matches by object name and returns null when nothing matches, so a name changed on
  // one side only would leave a null pointer in ZA.
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) ZA[r - 1][c - 1] = findChild<shell::Cell*>(cellName(r, c));
  z_i = cell(QStringLiteral("z_i"));
  z_j = cell(QStringLiteral("z_j"));
  z_k = cell(QStringLiteral("z_k"));
  Panel8->setFixedHeight(listing.LineCount() * listing.LineHeight() + 20);
  CodeColor({4, {7, 9}, {16, 20}});
  FinishCreate();
}

void MatrixForm::UnMarkZA() {
  for (auto& row : ZA)
    for (shell::Cell* c : row) shell::UnMark(c);
}

void MatrixForm::MarkReadAt(int Row, int Col) { ColorAt(Row, Col, shell::clReadBk); }
void MatrixForm::MarkWriteAt(int Row, int Col) { ColorAt(Row, Col, shell::clYellow); }

// Takes Pascal indexes, which start at 1, and shifts them to the zero-based ZA. A counter passes
// its limit when its loop ends, x_j reaching 6 and x_i reaching 4, and such a pair must not index
// the array.
void MatrixForm::ColorAt(int Row, int Col, const shell::TColor& Fill) {
  if (Row < 1 || Row > kRows || Col < 1 || Col > kCols) return;
  shell::SetBackground(ZA[Row - 1][Col - 1], Fill);
}

// Keeps A and the cell's caption in step; writing A directly would leave the old number on show. A
// pair outside the matrix changes neither.
void MatrixForm::SetA(int32_t Value, int Row, int Col, bool Mark) {
  if (Row < 1 || Row > kRows || Col < 1 || Col > kCols) return;
  A[Row - 1][Col - 1] = Value;
  shell::SetCaption(ZA[Row - 1][Col - 1], shell::IntToStr(Value));
  if (Mark) MarkWriteAt(Row, Col);
}

int32_t MatrixForm::Element(int Row, int Col) const {
  if (Row < 1 || Row > kRows || Col < 1 || Col > kCols) return 0;
  return A[Row - 1][Col - 1];
}

// DoStep reads x_i right after this call to choose the next state, so the variable must hold the
// new value on return.
void MatrixForm::SetI(int32_t v) { shell::Assign(x_i, z_i, v); }
void MatrixForm::SetJ(int32_t v) { shell::Assign(x_j, z_j, v); }
void MatrixForm::SetK(int32_t v) { shell::Assign(x_k, z_k, v); }

// One case per state; each case's calls in the order of the lesson's table (a later
// colour paints over an earlier one).
void MatrixForm::DoStep() {
  using shell::MarkRead;
  using shell::UnMark;
  using shell::wrapAdd;
  const bool maximum = lesson_.walk == Walk::Maximum;
  switch (NextStep) {
    // for i := 1 to 3 do for j := 1 to 5 do A[i, j] := random(n) + 1;
    case 0:
      SelectLine(6);
      output.Clear();
      // State 40 writes into these rows by x_i, so they have to exist before the print loop
      // starts.
      for (int r = 0; r < kRows; ++r) output.Add(QString());  // one line per row
      CodeColor({});
      Go(5);
      break;
    case 5:
      SelectLine(7);
      SetI(1);
      CodeColor({{7, 9}});
      Go(7);
      break;
    case 7:
      SelectLine(8);
      LoopCodeColor({8, 9});
      UnMark(z_i);
      SetJ(1);
      Go(10);
      break;
    case 10:
      SelectLine(9);
      UnMark(z_i);
      UnMark(z_j);
      UnMarkZA();
      // Comes after UnMarkZA, which would otherwise wipe the yellow that SetA gives this cell.
      SetA(shell::Random(lesson_.randomRange) + 1, x_i, x_j, true);
      Go(18);
      break;
    case 18:
      SelectLine(8);
      UnMarkZA();
      SetJ(wrapAdd(x_j, 1));
      // The counter is raised before the test: after column 4 x_j is 5 and state 10 fills one more
      // cell, after column 5 it is 6 and the row is finished.
      Go(x_j > kCols ? 20 : 10);
      break;
    case 20:
      SelectLine(7);
      CodeColor({{7, 9}});
      UnMarkZA();
      SetI(wrapAdd(x_i, 1));
      // After row 3 x_i is 4 and the print loop follows; otherwise state 7 starts the next row
      // with x_j back at 1.
      Go(x_i > kRows ? 30 : 7);
      break;

    // for i := 1 to 3 do begin for j := 1 to 5 do write(A[i, j]:3); writeln; end;
    case 30:
      SelectLine(10);
      UnMark(z_j);
      SetI(1);
      CodeColor({{10, 15}});
      Go(35);
      break;
    case 35:
      SelectLine(12);
      LoopCodeColor({12, 13});
      UnMark(z_i);
      SetJ(1);
      Go(40);
      break;
    case 40:
      SelectLine(13);
      UnMark(z_i);
      UnMark(z_j);
      UnMarkZA();
      MarkReadAt(x_i, x_j);
      output.WriteRow(x_i, shell::FormatInt(Element(x_i, x_j), 3));
      Go(50);
      break;
    case 50:
      SelectLine(12);
      UnMarkZA();
      SetJ(wrapAdd(x_j, 1));
      Go(x_j > kCols ? 53 : 40);
      break;
    case 53:
      SelectLine(14);
      UnMarkZA();
      UnMark(z_i);
      UnMark(z_j);
      CodeColor({{10, 15}});  // the row's line already exists: nothing is printed
      Go(55);
      break;
    case 55:
      SelectLine(10);
      CodeColor({{10, 15}});
      UnMarkZA();
      SetI(wrapAdd(x_i, 1));
      Go(x_i > kRows ? 60 : 35);
      break;

    // max := A[1,1] (k := 0); for i ... for j ... if ... then max := A[i, j] (inc(k));
    case 60:
      SelectLine(16);
      UnMark(z_i);
      UnMark(z_j);
      SetK(maximum ? Element(1, 1) : 0);
      UnMarkZA();
      // Painted after UnMarkZA so that the starting element keeps its read colour.
      if (maximum) MarkReadAt(1, 1);
      CodeColor({});
      Go(70);
      break;
    case 70:
      SelectLine(17);
      UnMark(z_j);
      UnMark(z_k);
      SetI(1);
      CodeColor({{17, 20}});
      Go(75);
      break;
    case 75:
      SelectLine(18);
      LoopCodeColor({{18, 20}});
      UnMark(z_i);
      SetJ(1);
      Go(80);
      break;
    case 80: {
      SelectLine(19);
      UnMark(z_i);
      UnMark(z_j);
      UnMarkZA();
      MarkReadAt(x_i, x_j);
      if (maximum) MarkRead(z_k);
      SetLineColor(20, shell::clGreen);
      const int32_t a = Element(x_i, x_j);
      // With x_k = 40 an element of 40 is not taken, because the comparison is strict, while 41
      // is. When counting, 40 is taken and 41 is not, whatever x_k holds.
      const bool taken = maximum ? a > x_k : a % 2 == 0;
      // The line colour and the jump use the same flag, so state 85 runs only for an element that
      // met the condition.
      SetLineColor(19, taken ? shell::clGreen : shell::clMaroon);
      Go(taken ? 85 : 90);
      break;
    }
    case 85:
      SelectLine(20);
      UnMarkZA();
      if (maximum) MarkReadAt(x_i, x_j);
      UnMark(z_i);
      UnMark(z_j);
      // x_i and x_j have not moved since state 80, so this reads the same element that was tested
      // there.
      SetK(maximum ? Element(x_i, x_j) : wrapAdd(x_k, 1));
      Go(90);
      break;
    case 90:
      SelectLine(18);
      LoopCodeColor({{18, 20}});
      // z_k may still carry a colour from state 80 or 85, depending on the path taken, so it is
      // cleared before the next element.
      UnMark(z_k);
      UnMarkZA();
      SetJ(wrapAdd(x_j, 1));
      Go(x_j > kCols ? 95 : 80);
      break;
    case 95:
      SelectLine(17);
      CodeColor({{17, 20}});
      UnMarkZA();
      UnMark(z_j);
      SetI(wrapAdd(x_i, 1));
      Go(x_i > kRows ? 100 : 75);
      break;

    // writeln(...);
    case 100:
      SelectLine(21);
      CodeColor({});
      UnMarkZA();
      UnMark(z_i);
      MarkRead(z_k);
      // x_k is final here, as this state follows only once x_i has passed the last row.
      output.Add(lesson_.resultText + shell::IntToStr(x_k));
      Go(110);
      break;
    // Reaching the end of the program goes through the same handler as the Stop button.
    case 110: bbStopClick(); break;
    default: break;
  }
}

}  // namespace matrix
