/*
 * Builds the window of the lessons on a five-element array and runs the part of the program they
 * have in common, filling and printing the array. The constructor creates the widgets from a
 * FixedLesson, gives them object names, and FormCreate then collects the array cells and listing
 * lines by those names. Buttons and shortcuts lead to the same click handlers, and a step is
 * chosen by NextStep. FillAndPrintStep covers states 0 to 6 and leaves later ones to its caller.
 * Values live in x and M, while the cells only display them, so a change has to be followed by a
 * display call.
 */
#include "fixedform.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "arith.h"
#include "clipboard.h"
#include "fonts.h"
#include "lessonform.h"
#include "random.h"

namespace fixed {
namespace {

using shell::clBtnFace;
using shell::clInfoBk;
using shell::clReadBk;
using shell::clWhite;
using shell::clYellow;

constexpr int kCellSize = 81;
constexpr int kCellFontPx = 64;
// Cell and index positions are subscripted from 0, so element i uses entry i - 1.
constexpr int kCellLeft[kElements] = {6, 92, 179, 265, 352};
constexpr int kIndexLeft[kElements] = {32, 120, 208, 296, 376};
// Left edges for up to three scalar panels after X, which sits at 6. The step is 91: a panel is 89
// wide, with a gap of 2.
constexpr int kScalarPanelLeft[] = {97, 188, 279};
constexpr int kButtonHeight = 43;

// A greyed caption of the memory area ("Массив M:", "X:", ...), as wide as its text.
QLabel* captionLabel(QWidget* parent, const QString& name, const QString& text, QPoint at) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(shell::SansFont(19));
  shell::SetFontColor(l, shell::clSilver);
  l->move(at);
  // The size is taken from the text in the current font, so this has to come after setFont.
  l->adjustSize();
  l->setEnabled(false);
  return l;
}

// A memory cell of these windows: a plain 81 x 81 label, value centred, not bold.
shell::Cell* memoryCell(QWidget* parent, const QString& name, QPoint at) {
  shell::Cell* c = shell::MakeCell(parent, name, QRect(at, QSize(kCellSize, kCellSize)), kCellFontPx, false);
  c->setFont(shell::SansFont(kCellFontPx));
  shell::SetCaption(c, shell::kNoValue);
  return c;
}

// A scalar cell's panel with its caption label and the cell.
shell::Cell* scalarCell(QWidget* parent, const ScalarCell& s, int left, QPoint labelAt) {
  // Label and cell are children of the panel, so their positions count from its corner. The 81
  // pixel cell at (4, 31) ends at 85 and 112, inside the panel's 89 by 117.
  QFrame* p = shell::MakePanel(parent, s.panel, true);
  p->setGeometry(left, 157, 89, 117);
  captionLabel(p, s.label, s.caption, labelAt);
  return memoryCell(p, s.cell, QPoint(4, 31));
}

}  // namespace

// These ten lines are numbered from 1, and FillAndPrintStep selects them by number: randomize is
// 6, the fill loop 7 and 8, the print loop 9 and 10. Inserting or removing a line here means
// changing the numbers there. A lesson's own lines can follow from 11.
QStringList FillAndPrintListing(const QString& variables, bool besideHeader) {
  // A loop body placed to the right of its header needs no indent; one on the row below gets four
  // spaces.
  const QString indent = besideHeader ? QString() : QStringLiteral("    ");
  return {QStringLiteral("program lab1;"),
          QStringLiteral("var"),
          QStringLiteral("  m: array[1..5] of integer;"),
          variables,
          QStringLiteral("begin"),
          QStringLiteral("  randomize;"),
          QStringLiteral("  for x := 1 to 5 do "),
          indent + QStringLiteral("m[x] := random(4)+2;"),
          QStringLiteral("  for x := 1 to 5 do "),
          indent + QStringLiteral("write(m[x]:5);")};
}

std::vector<QPoint> PairedLinePositions(const std::vector<int>& tops, int line15Left) {
  std::vector<QPoint> at;
  for (size_t k = 0; k < tops.size(); ++k) {
    const size_t n = k + 1;
    at.emplace_back(n == 8 || n == 10 ? 234 : n == 15 ? line15Left : 4, tops[k]);
  }
  return at;
}

// The order matters: FormCreate searches for widgets by name, so BuildWindow must have created
// them, and the step buttons have to exist before they are connected.
FixedForm::FixedForm(const FixedLesson& lesson) : tintsListing_(lesson.tintsListing) {
  BuildWindow(lesson);
  BuildActions();
  if (lesson.copyAction) {
    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("ACopyCode"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, [this] { ACopyCodeExecute(); });
    // In Qt an action's shortcut works only once the action has been added to a widget.
    addAction(copy);
  }
  ConnectStepControls();
  FormCreate();
}

void FixedForm::BuildWindow(const FixedLesson& lesson) {
  SetUpMainWindow(lesson.caption, lesson.clientSize);
  const int width = lesson.clientSize.width();
  const int above = lesson.clientSize.height() - lesson.buttonPanelHeight;  // height above the buttons

  // The listing: fixed labels on Panel1, or in a scroll box that fills it.
  QFrame* panel1 = shell::MakePanel(this, QStringLiteral("Panel1"), true, clWhite);
  panel1->setGeometry(0, 0, lesson.listingWidth, above);
  QWidget* listing = panel1;
  if (lesson.listingScrolls) {
    ScrollBox1 = new QScrollArea(panel1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(1, 1, lesson.listingWidth - 2, above - 2);
    ScrollBox1->setFrameStyle(QFrame::Box | QFrame::Plain);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget below hands it over to the scroll area, which
    // then owns it.
    listing = shell::MakePanel(nullptr, QStringLiteral("ScrollBox1Contents"), false, clWhite);
  }
  // Furthest lower and right edges of the lines, gathered in the loop to size the scrolled
  // contents.
  int bottom = 0, right = 0;
  for (int n = 1; n <= lesson.programText.size(); ++n) {
    const QString& text = lesson.programText[n - 1];
    auto* line = new QLabel(text, listing);
    line->setObjectName(QStringLiteral("code%1").arg(n));
    line->setTextFormat(Qt::PlainText);
    line->setFont(shell::SansFont(lesson.lineFontPx, true));
    shell::SetBackground(line, clWhite);
    shell::SetFontColor(line, lesson.greenLines.contains(n) ? clDarkGreen : shell::clBlack);
    QSize size = lesson.lineSize;
    // A line size without a positive width means fitting the label to its text, plus 2 pixels. The
    // font is already set, so the measurement uses the right metrics.
    if (size.width() <= 0) size.setWidth(line->fontMetrics().horizontalAdvance(text) + 2);
    // A line with no position given lands at the top left corner.
    const QPoint at = n <= int(lesson.linePos.size()) ? lesson.linePos[size_t(n - 1)] : QPoint();
    line->setGeometry(QRect(at, size));
    bottom = std::max(bottom, at.y() + size.height());
    right = std::max(right, at.x() + size.width());
  }
  if (ScrollBox1) {
    // As wide as the box shows, as tall as the lines: the box scrolls vertically only.
    listing->setMinimumSize(right, bottom + 4);
    // The contents follow the size of the box but do not shrink below the minimum set above, and
    // that minimum height is what makes scrolling possible.
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setWidget(listing);
  }

  // The memory area: the array, the scalar cells, the screen.
  QFrame* panel2 = shell::MakePanel(this, QStringLiteral("Panel2"), true);
  panel2->setGeometry(lesson.listingWidth, 0, width - lesson.listingWidth, above);
  QFrame* panel3 = shell::MakePanel(panel2, QStringLiteral("Panel3"), true);
  panel3->setGeometry(6, 11, 439, 143);
  captionLabel(panel3, QStringLiteral("Label6"), QStringLiteral("Массив M:"), QPoint(6, 1));
  for (int i = 1; i <= kElements; ++i) {
    // FormCreate looks these cells up as "m1" to "m5".
    memoryCell(panel3, QStringLiteral("m%1").arg(i), QPoint(kCellLeft[i - 1], 30));
    auto* index = new QLabel(QString::number(i), panel3);
    index->setObjectName(QStringLiteral("Label%1").arg(i));
    index->setFont(shell::SansFont(19));
    shell::SetFontColor(index, shell::clSilver);
    index->setAlignment(Qt::AlignCenter);
    index->setGeometry(kIndexLeft[i - 1], 117, 25, 23);
  }
  xx = scalarCell(panel2,
                  {QStringLiteral("Panel4"), QStringLiteral("Label7"), QStringLiteral("X:"), QStringLiteral("xx")}, 6,
                  QPoint(12, 2));
  // Cells in this list are unmarked and emptied by Stop, so each scalar cell has to be added to
  // it.
  scalarCells_.push_back(xx);
  // The loop stops at the shorter of the two lists: a fourth further cell would have no position
  // and is not created.
  for (size_t k = 0; k < lesson.furtherCells.size() && k < std::size(kScalarPanelLeft); ++k)
    scalarCells_.push_back(scalarCell(panel2, lesson.furtherCells[k], kScalarPanelLeft[k], QPoint(4, 2)));

  QFrame* panel5 = shell::MakePanel(panel2, QStringLiteral("Panel5"), true);
  // Placed against the bottom edge with one pixel left over: in a panel 600 high, a screen of 200
  // starts at 399. Panel2 must already have its geometry, since its height and width are read
  // here.
  panel5->setGeometry(1, panel2->height() - 1 - lesson.screenPanelHeight, panel2->width() - 2,
                      lesson.screenPanelHeight);
  auto* screenBox = new QVBoxLayout(panel5);
  screenBox->setContentsMargins(1, 0, 1, 1);
  screenBox->setSpacing(0);
  screenBox->addWidget(shell::MakeHeading(panel5, QStringLiteral("Label8"), QStringLiteral("Экран:")));
  Memo1 = shell::MakeMemo(panel5, QStringLiteral("Memo1"));
  Memo1->setFont(shell::SansFont(27, true));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  if (lesson.creamScreen) {
    // Base is the palette colour a text edit paints behind its text.
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, shell::clCream);
    Memo1->setPalette(pal);
  }
  screenBox->addWidget(Memo1, 1);
  // Connects the output object to the memo, which has to happen before a step writes to it.
  output.attach(Memo1);

  // The step buttons and the credit line.
  QFrame* panel6 = shell::MakePanel(this, QStringLiteral("Panel6"), true);
  panel6->setGeometry(0, above, width, lesson.buttonPanelHeight);
  struct Button {
    // A reference to the member pointer, so the loop below fills in bbStart and the others
    // directly from the table.
    QPushButton*& field;
    const char* name;
    const char* caption;
    shell::Glyph glyph;
    int width;
  };
  const Button buttons[] = {{bbStart, "bbStart", "Start", shell::Glyph::Play, 81},
                            {bbNext, "bbNext", "Next", shell::Glyph::Chevron, 75},
                            {bbStop, "bbStop", "Stop", shell::Glyph::Square, 75},
                            {bbAuto, "bbAuto", "Auto", shell::Glyph::Clock, 81},
                            {bbPauseAuto, "bbPauseAuto", "Pause", shell::Glyph::Pause, 81}};
  QWidget* previous = nullptr;
  for (size_t k = 0; k < std::size(buttons); ++k) {
    const Button& b = buttons[k];
    // Left edges are matched by position, so lesson.buttonLefts has to follow the order of this
    // table: Start, Next, Stop, Auto, Pause.
    b.field = shell::MakeStepButton(panel6, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), b.glyph,
                                    QRect(lesson.buttonLefts[k], lesson.buttonTop, b.width, kButtonHeight));
    // Chains each button to the one before it, so Tab moves through them in table order.
    if (previous) setTabOrder(previous, b.field);
    previous = b.field;
  }
  auto* credit = new QLabel(QStringLiteral("Пошаговое выполнение программ"), panel6);
  credit->setObjectName(QStringLiteral("Label9"));
  credit->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  credit->setGeometry(width - 180 - 4, lesson.buttonPanelHeight - 13 - 3, 180, 13);
}

// Adds F5 to F8 as window shortcuts. They call the Execute handlers, not the click handlers, so
// that a key obeys the enabled state of its button.
void FixedForm::BuildActions() {
  struct Shortcut {
    const char* name;
    Qt::Key key;
    void (FixedForm::*handler)();
  };
  const Shortcut shortcuts[] = {{"aStart", Qt::Key_F5, &FixedForm::aStartExecute},
                                {"AStop", Qt::Key_F6, &FixedForm::AStopExecute},
                                {"aAuto", Qt::Key_F7, &FixedForm::aAutoExecute},
                                {"aNext", Qt::Key_F8, &FixedForm::aNextExecute}};
  for (const Shortcut& s : shortcuts) {
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(s.name));
    a->setShortcut(QKeySequence(s.key));
    a->setShortcutContext(Qt::WindowShortcut);
    // The handler is copied into the lambda because the shortcuts table is local and is gone by
    // the time a key is pressed.
    connect(a, &QAction::triggered, this, [this, h = s.handler] { (this->*h)(); });
    addAction(a);
  }
}

void FixedForm::FormCreate() {
  for (int i = 1; i <= kElements; ++i) mm[size_t(i)] = findChild<shell::Cell*>(QStringLiteral("m%1").arg(i));
  // Entry 0 is a null placeholder, so that codem[n] is listing line n. Loops over the lines
  // therefore start at 1.
  codem.assign(1, nullptr);
  for (int n = 1;; ++n) {
    auto* line = findChild<QLabel*>(QStringLiteral("code%1").arg(n));
    // The first missing number ends the search, so the names have to run from code1 without a gap.
    if (!line) break;
    codem.push_back(line);
  }
  FinishCreate();
}

shell::Cell* FixedForm::cell(const QString& name) const { return findChild<shell::Cell*>(name); }

// Goes back to state 0 and runs it at once, so the first line is highlighted on the click itself.
// Automatic stepping is switched off. State 0 clears the output and the array marks left by an
// earlier run.
void FixedForm::bbStartClick() {
  SetButtons(false, true, true, false, true);
  Auto = false;
  NextStep = 0;
  DoStep();
}

// Serves both the Stop button and its shortcut. It removes the marks and shows all cells as having
// no value; the end message stays on the screen until state 0 of the next run clears the output.
void FixedForm::bbStopClick() {
  StopFrame();
  ArrayColor(0, true);
  if (tintsListing_) TextColor({});
  for (shell::Cell* c : scalarCells_) {
    shell::UnMark(c);
    shell::SetCaption(c, shell::kNoValue);
  }
  for (int i = 1; i <= kElements; ++i) shell::SetCaption(mm[size_t(i)], shell::kNoValue);
  output.Add(shell::kEndMessage);
}

// Repaints all the lines, which also removes the previous highlight. A number outside the listing
// leaves no line highlighted.
void FixedForm::SelectLine(int Line) {
  for (int n = 1; n <= LineCount(); ++n) shell::SetBackground(codem[size_t(n)], n == Line ? clYellow : clWhite);
}

void FixedForm::TextColor(const shell::qq& q) {
  for (int n = 1; n <= LineCount(); ++n)
    shell::SetFontColor(codem[size_t(n)], q.contains(n + 1) ? shell::clBlue : shell::clBlack);
}

// Marks at most one element and resets the others to the idle colour. Calling it with 0, or with
// the 6 that x reaches after a loop, clears the whole row. Written picks between the written and
// the read colour.
void FixedForm::ArrayColor(int k, bool Written) {
  const shell::TColor& mark = Written ? clYellow : clReadBk;
  for (int i = 1; i <= kElements; ++i) shell::SetBackground(mm[size_t(i)], i == k ? mark : clInfoBk);
}

// Without this test F5 could start the program again while the Start button is disabled; the three
// handlers below guard their buttons in the same way.
void FixedForm::aStartExecute() {
  if (bbStart->isEnabled()) bbStartClick();
}
void FixedForm::AStopExecute() {
  if (bbStop->isEnabled()) bbStopClick();
}
void FixedForm::aAutoExecute() {
  if (bbAuto->isEnabled()) bbAutoClick();
}
void FixedForm::aNextExecute() {
  if (bbNext->isEnabled()) bbNextClick();
}

// Joins the lines as the labels show them, each ended by a carriage return and line feed, the last
// one included. The user hears of it only when the clipboard did not take the text.
void FixedForm::ACopyCodeExecute() {
  QString text;
  for (int n = 1; n <= LineCount(); ++n) text += codem[size_t(n)]->text() + QStringLiteral("\r\n");
  if (PutClipboardText(text)) return;
  // The box blocks this window only; a running automatic run goes on meanwhile.
  auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(),
                              QStringLiteral("Не удаётся открыть буфер обмена: текст программы не скопирован."),
                              QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("ClipboardError"));
  // open() returns at once, so the box has to delete itself when it is closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// Copies the stored value to its cell, so M(k) must be set first. An index outside 1 to 5 is
// ignored.
void FixedForm::ShowElement(int32_t k) {
  if (k >= 1 && k <= kElements) shell::SetCaption(mm[size_t(k)], shell::IntToStr(M(k)));
}

void FixedForm::SetArrayBackground(int32_t k, const shell::TColor& c) {
  if (k >= 1 && k <= kElements) shell::SetBackground(mm[size_t(k)], c);
}

void FixedForm::SetX(int32_t v) { shell::Assign(x, xx, v); }

// The increment of both loops. It removes the array mark and lets x go to 6 after the last
// element; callers compare it with kElements to leave the loop.
void FixedForm::StepX() {
  x = shell::wrapAdd(x, 1);
  ArrayColor(0, true);
  SetX(x);
}

// Writes the element padded to five places, as write(m[x]:5) does: 4 comes out as four spaces and
// the digit. The written mark on x is removed, because this step only reads it, and the element
// gets the read colour.
void FixedForm::PrintX() {
  output.Write(shell::FormatInt(M(x), 5));
  shell::UnMark(xx);
  ArrayColor(x, false);
}

// for x := 1 to 5 do m[x] := random(4)+2;  for x := 1 to 5 do write(m[x]:5);
bool FixedForm::FillAndPrintStep() {
  using shell::UnMark;
  // Returns true when the state was one of these, and false when the caller has to run it itself.
  // Lessons must keep 0 to 6 free for this use.
  switch (NextStep) {
    case 0:
      output.Clear();
      ArrayColor(0, true);
      SelectLine(6);  // randomize: the generator was seeded at program start
      Go(1);
      return true;
    case 1:
      SelectLine(7);
      if (tintsListing_) TextColor({8, 9});
      SetX(1);
      Go(2);
      return true;
    case 2:
      SelectLine(8);
      // Random(4) yields 0 to 3, so elements are 2 to 5. The value is stored before ShowElement
      // reads it back for the cell.
      M(x) = shell::Random(4) + 2;
      ShowElement(x);
      UnMark(xx);
      ArrayColor(x, true);
      Go(3);
      return true;
    case 3:
      SelectLine(7);
      StepX();
      // After x = 5 the step makes it 6, which goes on to the print loop; until then the fill
      // repeats from state 2.
      Go(x > kElements ? 4 : 2);
      return true;
    case 4:
      SelectLine(9);
      if (tintsListing_) TextColor({10, 11});
      SetX(1);
      Go(5);
      return true;
    case 5:
      SelectLine(10);
      PrintX();
      Go(6);
      return true;
    case 6:
      SelectLine(9);
      StepX();
      // State 7 has no case here, so it is the first state of the lesson's own part.
      Go(x > kElements ? 7 : 5);
      return true;
    default: return false;
  }
}

}  // namespace fixed
