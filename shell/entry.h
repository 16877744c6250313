#pragma once
// The entry routine of a lesson program: the application, one main window with its
// own task-bar entry, the message loop until the window is closed.
#include <QApplication>
#include <memory>

#include "stepform.h"

namespace shell {

// Application-wide set-up before the first window: fonts, the toolkit's own texts in
// the desktop's language, the random seed.
void PrepareApplication();
// Shows the main window centred on the desktop and runs the message loop until the
// window has closed.
int RunMainWindow(QApplication& app, StepForm& form);

template <class Form>
int RunLesson(int argc, char** argv) {
  QApplication app(argc, argv);
  PrepareApplication();
  auto form = std::make_unique<Form>();
  return RunMainWindow(app, *form);
}

}  // namespace shell
