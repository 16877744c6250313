#include "entry.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "fonts.h"
#include "lessonform.h"
#include "random.h"

namespace shell {
namespace {

// The toolkit's own texts (the memos' and boxes' context menus) follow the desktop's
// language. The lessons' captions are set explicitly and stay as they are.
void LoadToolkitTranslations() {
  static bool loaded = false;
  if (loaded) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
    loaded = true;
  } else {
    delete translator;
  }
}

}  // namespace

void PrepareApplication() {
  InstallFontSubstitutes();
  LoadToolkitTranslations();
  QApplication::setFont(SansFont(11));
  QApplication::setQuitOnLastWindowClosed(true);
  Randomize();
}

int RunMainWindow(QApplication& app, StepForm& form) {
  // The program ends as soon as the main window has closed. Quitting after the last
  // window closed is an event posted for later, which a window or event loop opened in
  // between (a drag, a menu, a tool tip) can keep from ending the program; exit ends
  // every running loop at once and makes any loop entered after it return at once.
  // The timer goes with the window: no step runs after the close.
  form.AfterClose = [&form] {
    form.Timer1->SetEnabled(false);
    QCoreApplication::exit(0);
  };
  form.show();
  CentreOnDesktop(&form);
  const int code = app.exec();
  form.AfterClose = nullptr;
  return code;
}

}  // namespace shell
