#include "inputxy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "askinteger.h"
#include "fonts.h"

namespace scalar {
namespace {

// The OK glyph: a green check mark, 18 x 18 (its disabled twin is derived by Qt).
QIcon OkGlyph() {
  QPixmap pm(18, 18);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(3, 9.5), QPointF(7.5, 14), QPointF(15, 4)}));
  p.end();
  return QIcon(pm);
}

QLineEdit* box(QWidget* parent, const QString& name, QRect geometry) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(geometry);
  e->setFont(shell::SansFont(24));
  return e;
}

QLabel* caption(QWidget* parent, const QString& name, const QString& text, QPoint at) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(shell::SansFont(24));
  l->move(at);
  l->adjustSize();
  return l;
}

// The character a key types into a box, as the key filter judges it. Delete types none
// (it edits the box like any edit box), whatever text the window system hands over for
// it; Ctrl+Backspace types DEL, a control character the filter refuses.
QString TypedText(const QKeyEvent* ke) {
  if (ke->key() == Qt::Key_Delete) return {};
  if (ke->key() == Qt::Key_Backspace && (ke->modifiers() & Qt::ControlModifier)) return QString(QChar(0x7F));
  return ke->text();
}

}  // namespace

TFormInputXY::TFormInputXY(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), Beep([] { QApplication::beep(); }) {
  setObjectName(QStringLiteral("FormInputXY"));
  setWindowTitle(QStringLiteral("Введите х и y:"));
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(325, 96);
  setFont(shell::SansFont(11));

  Label1 = caption(this, QStringLiteral("Label1"), QStringLiteral("X:"), {10, 11});
  Edit1 = box(this, QStringLiteral("Edit1"), {38, 8, 189, 37});
  Label2 = caption(this, QStringLiteral("Label2"), QStringLiteral("Y:"), {10, 54});
  Edit2 = box(this, QStringLiteral("Edit2"), {38, 51, 189, 37});
  BitBtn1 = new QPushButton(OkGlyph(), QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setIconSize(QSize(18, 18));
  BitBtn1->setGeometry(242, 8, 73, 81);
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, BitBtn1);
  Edit1->installEventFilter(this);
  Edit2->installEventFilter(this);
}

void TFormInputXY::FormShow() {
  x = 0;
  y = 0;
  Edit1->clear();
  Edit2->clear();
  Edit1->setFocus();
}

void TFormInputXY::Edit1KeyPress(QLineEdit* Sender, QChar& Key) {
  const char16_t k = Key.unicode();
  bool allowed = k == 8 || k == 13 || k == u'-' || (k >= u'0' && k <= u'9');
  if (allowed && k == u'-') {
    const int caret = Sender->hasSelectedText() ? Sender->selectionStart() : Sender->cursorPosition();
    if (Sender->text().contains(QLatin1Char('-')) || caret != 0) allowed = false;
  }
  if (!allowed) {
    Key = QChar(0);
    if (Beep) Beep();
  }
}

void TFormInputXY::FormCloseQuery(bool& CanClose) {
  if (Edit1->text().isEmpty() || Edit2->text().isEmpty()) CanClose = false;
  x = StrToIntDef(Edit1->text(), 0);
  y = StrToIntDef(Edit2->text(), 0);
}

void TFormInputXY::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

bool TFormInputXY::eventFilter(QObject* watched, QEvent* e) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (e->type() != QEvent::KeyPress || (edit != Edit1 && edit != Edit2)) return QDialog::eventFilter(watched, e);
  auto* ke = static_cast<QKeyEvent*>(e);
  // Keys that type no character (arrows, Delete, ...) and the focus keys are not the
  // filter's business.
  const QString typed = TypedText(ke);
  if (typed.isEmpty() || ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
  for (QChar c : typed) {
    Edit1KeyPress(edit, c);
    if (c.isNull()) return true;  // refused: the box never sees it
  }
  return false;
}

void TFormInputXY::keyPressEvent(QKeyEvent* e) {
  // There is no Cancel: Esc does not close the form.
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void TFormInputXY::done(int r) {
  bool canClose = true;
  FormCloseQuery(canClose);
  if (canClose) QDialog::done(r);
}

}  // namespace scalar
