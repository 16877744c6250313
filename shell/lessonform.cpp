#include "lessonform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "fonts.h"
#include "glyphs.h"

namespace shell {
namespace {
template <class Layout>
Layout* bareLayout(QWidget* w) {
  auto* l = new Layout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  return l;
}

// A read-only memo whose selected text cannot be dragged away: a left press on the
// selection starts a new selection there, as a press anywhere else does. (A drag out of
// the box would take the release, and the box's auto-scrolling would go on starting
// new drags with the button up.)
class Memo : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // Shift extends the selection; any other left press begins a new one.
    if (e->button() == Qt::LeftButton && e->modifiers() != Qt::ShiftModifier && textCursor().hasSelection()) {
      QTextCursor c = textCursor();
      c.clearSelection();
      // Moving the cursor must not scroll: the press is meant for what is in view.
      const int h = horizontalScrollBar()->value();
      const int v = verticalScrollBar()->value();
      setTextCursor(c);
      horizontalScrollBar()->setValue(h);
      verticalScrollBar()->setValue(v);
    }
    QPlainTextEdit::mousePressEvent(e);
  }
};

// A step button: Return and keypad Enter press a focused button exactly as Space does
// (down on the key press, one click on its release).
class StepButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    EnterAsSpace(e, [this](QKeyEvent* k) { QPushButton::keyPressEvent(k); });
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    EnterAsSpace(e, [this](QKeyEvent* k) { QPushButton::keyReleaseEvent(k); });
  }

 private:
  template <class Handler>
  static void EnterAsSpace(QKeyEvent* e, Handler handle) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return handle(e);
    QKeyEvent space(e->type(), Qt::Key_Space, e->modifiers(), QStringLiteral(" "), e->isAutoRepeat(),
                    ushort(e->count()));
    handle(&space);
    e->setAccepted(space.isAccepted());
  }
};

// Swallows the mouse wheel: the tab headers change tab only when clicked.
class NoWheel : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    return e->type() == QEvent::Wheel || QObject::eventFilter(watched, e);
  }
};

// A tab of the page control. The panes are laid out on a sheet of the client size less
// 8 px across and 28 px down, whatever room the style leaves on the tab page; the sheet
// stands in the middle of the page.
QWidget* AddSheet(QTabWidget* pages, const QString& name, const QString& caption, const QSize& clientSize) {
  auto* page = new QWidget;
  pages->addTab(page, caption);
  auto* sheet = new QWidget(page);
  sheet->setObjectName(name);
  sheet->setFixedSize(clientSize - QSize(8, 28));
  bareLayout<QVBoxLayout>(page)->addWidget(sheet, 0, Qt::AlignCenter);
  return sheet;
}
}  // namespace

QFrame* MakePanel(QWidget* parent, const QString& name, bool bevel, const TColor& colour) {
  auto* p = new QFrame(parent);
  p->setObjectName(name);
  if (bevel) {
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(1);
  }
  SetBackground(p, colour);
  return p;
}

// A heading of the memory area ("Память:", "Экран:"): 23 high with margins of 1
// above, right and below, greyed.
QLabel* MakeHeading(QWidget* parent, const QString& name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(SansFont(19));
  l->setContentsMargins(0, 1, 1, 1);
  l->setFixedHeight(25);
  SetFontColor(l, clSilver);
  l->setEnabled(false);
  return l;
}

QPushButton* MakeStepButton(QWidget* parent, const QString& name, const QString& caption, Glyph g, const QRect& geom) {
  auto* b = new StepButton(GlyphIcon(g), caption, parent);
  b->setObjectName(name);
  b->setIconSize(QSize(24, 24));
  b->setGeometry(geom);
  b->setFont(SansFont(11));
  return b;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name) {
  auto* m = new Memo(parent);
  m->setObjectName(name);
  m->setReadOnly(true);
  m->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m->setUndoRedoEnabled(false);
  return m;
}

LessonForm::LessonForm(const WindowDescription& d, QWidget* parent) : StepForm(parent) {
  SetUpMainWindow(d.caption, d.clientSize);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->tabBar()->installEventFilter(new NoWheel(PageControl1->tabBar()));
  bareLayout<QVBoxLayout>(this)->addWidget(PageControl1);

  // First tab: the demonstration.
  QWidget* demo = AddSheet(PageControl1, QStringLiteral("Демонстрация"), QStringLiteral("Демонстрация"), d.clientSize);
  auto* demoBox = bareLayout<QVBoxLayout>(demo);

  QFrame* panel7 = MakePanel(demo, QStringLiteral("Panel7"), true);
  panel7->setFixedHeight(27);
  Label4 = new QLabel(d.taskText, panel7);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label4->setAlignment(Qt::AlignCenter);
  bareLayout<QVBoxLayout>(panel7)->addWidget(Label4);
  demoBox->addWidget(panel7);

  auto* middle = bareLayout<QHBoxLayout>(nullptr);
  demoBox->addLayout(middle, 1);

  // Listing area: gutter, white gap, code.
  Panel8 = MakePanel(nullptr, QStringLiteral("Panel8"), false, clWhite);
  if (d.listingScrolls) {
    ScrollBox1 = new QScrollArea(demo);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFixedWidth(d.listingWidth);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setWidget(Panel8);
    middle->addWidget(ScrollBox1);
  } else {
    Panel8->setParent(demo);
    Panel8->setFixedWidth(d.listingWidth);
    middle->addWidget(Panel8);
  }
  auto* listingBox = bareLayout<QHBoxLayout>(Panel8);
  NPanel = MakePanel(Panel8, QStringLiteral("NPanel"), false, clWhite);
  NPanel->setFixedWidth(30);
  QFrame* gap = MakePanel(Panel8, QStringLiteral("Panel1"), false, clWhite);
  gap->setFixedWidth(15);
  CodePanel = MakePanel(Panel8, QStringLiteral("CodePanel"), false, clWhite);
  listingBox->addWidget(NPanel);
  listingBox->addWidget(gap);
  listingBox->addWidget(CodePanel, 1);

  // Memory area with the screen at its bottom.
  Panel2 = MakePanel(demo, QStringLiteral("Panel2"), true);
  middle->addWidget(Panel2, 1);
  auto* memoryBox = bareLayout<QVBoxLayout>(Panel2);
  memoryBox->addWidget(MakeHeading(Panel2, QStringLiteral("Label3"), QStringLiteral("Память:")));
  memoryBox->addStretch(1);
  QFrame* panel5 = MakePanel(Panel2, QStringLiteral("Panel5"), false);
  panel5->setFixedHeight(d.screenPanelHeight);
  memoryBox->addWidget(panel5);
  auto* screenBox = bareLayout<QVBoxLayout>(panel5);
  screenBox->addWidget(MakeHeading(panel5, QStringLiteral("Label8"), QStringLiteral("Экран:")));
  mOut = MakeMemo(panel5, QStringLiteral("mOut"));
  mOut->setFont(MonoFont(27, true));
  mOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  {
    QPalette pal = mOut->palette();
    pal.setColor(QPalette::Base, clCream);
    mOut->setPalette(pal);
  }
  screenBox->addWidget(mOut, 1);
  output.attach(mOut);

  for (const CellSpec& c : d.scalarCells)
    scalarCells.push_back(MakeCell(Panel2, c.name, QRect(c.left, c.top, c.width, c.height), c.fontPx));
  for (const CellSpec& c : d.arrayCells)
    arrayCells.push_back(MakeCell(Panel2, c.name, QRect(c.left, c.top, c.width, c.height), c.fontPx));
  for (const CaptionSpec& c : d.captions) {
    auto* l = new QLabel(c.text, Panel2);
    l->setObjectName(c.name);
    l->setFont(SansFont(c.fontPx, c.bold));
    l->move(c.left, c.top);
    if (c.width > 0)
      l->resize(c.width, c.height);
    else
      l->adjustSize();
    l->setEnabled(false);
  }

  // Step buttons and the credit line.
  QFrame* panel6 = MakePanel(demo, QStringLiteral("Panel6"), true);
  panel6->setFixedHeight(42);
  demoBox->addWidget(panel6);
  bbStart = MakeStepButton(panel6, QStringLiteral("bbStart"), QStringLiteral("Start"), Glyph::Play, {0, 1, 81, 40});
  bbNext = MakeStepButton(panel6, QStringLiteral("bbNext"), QStringLiteral("Next"), Glyph::Chevron, {81, 1, 75, 40});
  bbStop =
      MakeStepButton(panel6, QStringLiteral("bbStop"), QStringLiteral("Stop"), Glyph::Square, {d.stopLeft, 1, 75, 40});
  bbAuto = MakeStepButton(panel6, QStringLiteral("bbAuto"), QStringLiteral("Auto"), Glyph::Clock, {249, 1, 81, 40});
  bbPauseAuto =
      MakeStepButton(panel6, QStringLiteral("bbPauseAuto"), QStringLiteral("Pause"), Glyph::Pause, {330, 1, 81, 40});
  setTabOrder(bbStart, bbNext);
  setTabOrder(bbNext, bbStop);
  setTabOrder(bbStop, bbAuto);
  setTabOrder(bbAuto, bbPauseAuto);
  auto* credit = new QLabel(QStringLiteral("Пошаговое выполнение программ"), panel6);
  credit->setObjectName(QStringLiteral("Label9"));
  credit->setFixedSize(180, 13);
  credit->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  auto* creditBox = bareLayout<QHBoxLayout>(panel6);
  creditBox->setContentsMargins(0, 0, 2, 2);
  creditBox->addStretch(1);
  creditBox->addWidget(credit, 0, Qt::AlignBottom);

  // Second tab: the program text for copying.
  QWidget* copyTab =
      AddSheet(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Скопировать текст программы"), d.clientSize);
  Memo1 = MakeMemo(copyTab, QStringLiteral("Memo1"));
  Memo1->setFont(SansFont(24));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setPlainText(d.programText.join(QLatin1Char('\n')));
  bareLayout<QVBoxLayout>(copyTab)->addWidget(Memo1);

  PageControl1->setCurrentIndex(0);
  ConnectStepControls();
}

void LessonForm::BuildListing() {
  const QString text = Memo1->toPlainText();
  listing.Build(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')), CodePanel, NPanel);
}

Cell* LessonForm::cell(const QString& name) const { return findChild<Cell*>(name); }

void LessonForm::bbStopClick() {
  StopFrame();
  for (Cell* c : scalarCells) {
    ShowValue(c, kNoValue, false);
    UnMark(c);
  }
  CodeColor({});
  for (Cell* c : arrayCells) UnMark(c);
  for (Cell* c : arrayCells) SetCaption(c, kNoValue);
  output.Add(kEndMessage);
}

void CentreOnDesktop(QWidget* w) {
  QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  QRect frame = w->frameGeometry();
  frame.moveCenter(s->availableGeometry().center());
  w->move(frame.topLeft());
}

}  // namespace shell
