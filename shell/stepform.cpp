/*
 * Runs a lesson as a state machine: button clicks or timer ticks call DoStep, which runs the case
 * in NextStep and normally ends in Go. The timer works as a single shot: a tick switches it off,
 * and Go switches it on again only while Auto is set, so an automatic run lasts as long as its
 * steps reach Go. StopFrame puts state, timer, highlight and buttons back to idle. The buttons
 * must exist before ConnectStepControls, SetButtons or FinishCreate is called.
 */
#include "stepform.h"

#include <QCloseEvent>
#include <QPushButton>

#include "cells.h"
#include "fonts.h"

namespace shell {

WindowTimer::WindowTimer(QObject* owner, int intervalMs) : QObject(owner), timer_(this) {
  setObjectName(QStringLiteral("Timer1"));
  timer_.setInterval(intervalMs);
  timer_.setTimerType(Qt::PreciseTimer);
}

void WindowTimer::SetEnabled(bool on) {
  if (!on)
    timer_.stop();
  else if (!timer_.isActive())
    timer_.start();
}

StepForm::StepForm(QWidget* parent) : QWidget(parent), Timer1(new WindowTimer(this)) {}

void StepForm::SetUpMainWindow(const QString& caption, const QSize& clientSize) {
  setObjectName(QStringLiteral("Form1"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(caption);
  setFixedSize(clientSize);
  setFont(SansFont(11));
  SetBackground(this, clBtnFace);
}

void StepForm::ConnectStepControls() {
  connect(bbStart, &QPushButton::clicked, this, [this] { bbStartClick(); });
  connect(bbNext, &QPushButton::clicked, this, [this] { bbNextClick(); });
  connect(bbStop, &QPushButton::clicked, this, [this] { bbStopClick(); });
  connect(bbAuto, &QPushButton::clicked, this, [this] { bbAutoClick(); });
  connect(bbPauseAuto, &QPushButton::clicked, this, [this] { bbPauseAutoClick(); });
  Timer1->OnTimer([this] { Timer1Timer(); });
}

void StepForm::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  if (e->isAccepted() && AfterClose) AfterClose();
}

void StepForm::SetButtons(bool start, bool next, bool stop, bool autoRun, bool pause) {
  bbStart->setEnabled(start);
  bbNext->setEnabled(next);
  bbStop->setEnabled(stop);
  bbAuto->setEnabled(autoRun);
  bbPauseAuto->setEnabled(pause);
}

void StepForm::bbStartClick() {
  SetButtons(false, true, true, false, true);
  SelectLine(0);
  Auto = false;
  NextStep = 0;
  DoStep();
}

void StepForm::bbNextClick() { DoStep(); }

void StepForm::bbAutoClick() {
  SetButtons(false, false, true, false, true);
  Auto = true;
  NextStep = 0;
  DoStep();
  Timer1->SetEnabled(true);
}

void StepForm::bbPauseAutoClick() {
  // NextStep is untouched on both paths, so the run goes on where it stood. After Start, Auto is
  // false and Pause is enabled, so the first click turns a run by hand into an automatic one.
  if (Auto) {
    Auto = false;
    Timer1->SetEnabled(false);
    bbNext->setEnabled(true);
  } else {
    bbNext->setEnabled(false);
    Auto = true;
    Timer1->SetEnabled(true);
  }
}

void StepForm::Timer1Timer() {
  // SetEnabled(true) leaves a running timer alone, so the timer has to be off for Go to start a
  // full period after this step.
  Timer1->SetEnabled(false);
  DoStep();
}

void StepForm::Go(int32_t next) {
  NextStep = next;
  if (Auto) Timer1->SetEnabled(true);
}

void StepForm::StopFrame() {
  Timer1->SetEnabled(false);
  Auto = false;
  NextStep = 0;
  SelectLine(0);
  SetButtons(true, false, false, true, false);
}

void StepForm::FinishCreate() {
  NextStep = 0;
  bbStart->setEnabled(true);
  bbNext->setEnabled(false);
  bbStop->setEnabled(false);
  bbPauseAuto->setEnabled(false);
}

}  // namespace shell
