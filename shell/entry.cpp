#include "entry.h"

#include <QWidget>

#include "fonts.h"
#include "lessonform.h"
#include "random.h"

namespace shell {

void PrepareApplication() {
  InstallFontSubstitutes();
  QApplication::setFont(SansFont(11));
  QApplication::setQuitOnLastWindowClosed(true);
  Randomize();
}

int RunMainWindow(QApplication& app, QWidget& form) {
  form.show();
  CentreOnDesktop(&form);
  return app.exec();
}

}  // namespace shell
