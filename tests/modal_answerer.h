#pragma once
// Answers the modal dialogs of a test as a learner would: whenever a modal dialog is
// up, the next action runs on it (an action that leaves the dialog open hands it to
// the next action).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalAnswerer : public QObject {
 public:
  using Action = std::function<void(QWidget*)>;
  explicit ModalAnswerer(QList<Action> actions) : actions_(std::move(actions)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      QWidget* d = QApplication::activeModalWidget();
      if (d && d->isVisible() && !done()) actions_[next_++](d);
    });
    poll_.start(0);
  }
  bool done() const { return next_ >= actions_.size(); }

 private:
  QList<Action> actions_;
  qsizetype next_ = 0;
  QTimer poll_;
};
