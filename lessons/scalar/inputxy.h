#pragma once
// The input form of the two-value lesson: two boxes, X and Y, that take only digits
// and one leading minus, and an OK button. The form does not close while a box is
// empty; the lesson reads the two numbers from x and y once it has closed.
#include <QDialog>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace scalar {

class TFormInputXY : public QDialog {
  Q_OBJECT

 public:
  explicit TFormInputXY(QWidget* parent);

  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* BitBtn1 = nullptr;

  int32_t x = 0;
  int32_t y = 0;

  // Each showing starts with x = y = 0, two empty boxes and the focus in Edit1.
  void FormShow();
  // The key filter of both boxes: a refused key becomes #0 and beeps.
  void Edit1KeyPress(QLineEdit* Sender, QChar& Key);
  // Both boxes must hold text; x and y are read from them in any case (0 for a text
  // that is not a 32-bit integer).
  void FormCloseQuery(bool& CanClose);

  // The warning beep for a refused key (tests count it).
  std::function<void()> Beep;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // Every way of closing (OK, Enter, the close box, Alt+F4) asks FormCloseQuery first.
  void done(int r) override;
};

}  // namespace scalar
