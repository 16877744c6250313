#pragma once
// The step machinery every lesson window shares: the run state (Auto, NextStep), the
// five step buttons with their handlers and enabling rules, and the step timer.
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QCloseEvent;
class QPushButton;

namespace shell {

// A window timer with an Enabled switch: enabling an enabled timer does not restart
// its period, disabling a disabled one does nothing, enabling a disabled one starts a
// full period from that moment.
class WindowTimer : public QObject {
 public:
  explicit WindowTimer(QObject* owner, int intervalMs = 1000);
  bool Enabled() const { return timer_.isActive(); }
  void SetEnabled(bool on);
  int Interval() const { return timer_.interval(); }
  template <class F>
  void OnTimer(F&& handler) {
    connect(&timer_, &QTimer::timeout, this, std::forward<F>(handler));
  }

 private:
  QTimer timer_;
};

class StepForm : public QWidget {
 public:
  explicit StepForm(QWidget* parent = nullptr);

  bool Auto = false;
  int32_t NextStep = 0;

  QPushButton* bbStart = nullptr;
  QPushButton* bbNext = nullptr;
  QPushButton* bbStop = nullptr;
  QPushButton* bbAuto = nullptr;
  QPushButton* bbPauseAuto = nullptr;
  WindowTimer* Timer1 = nullptr;

  virtual void bbStartClick();
  void bbNextClick();
  void bbAutoClick();
  void bbPauseAutoClick();
  void Timer1Timer();
  // The lesson's Stop handler; the last case of DoStep calls it too.
  virtual void bbStopClick() = 0;
  // The lesson's step engine: runs the case selected by NextStep.
  virtual void DoStep() = 0;
  // Highlights one listing line (0: none).
  virtual void SelectLine(int line) = 0;

  // Runs once the window has accepted a close (the entry routine ends the program there).
  std::function<void()> AfterClose;

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Button states in the order Start, Next, Stop, Auto, Pause.
  void SetButtons(bool start, bool next, bool stop, bool autoRun, bool pause);
  // The end of every case but the last: store the next state, re-arm the timer when
  // the run is automatic.
  void Go(int32_t next);
  // The common beginning of every Stop handler: timer off, Auto off, NextStep 0, no
  // highlighted line, buttons idle.
  void StopFrame();
  // The end of FormCreate: NextStep 0, only Start and Auto enabled.
  void FinishCreate();
  // The main window's frame: a fixed-size dialog-style top-level window with its own
  // task-bar entry, the form font and colour.
  void SetUpMainWindow(const QString& caption, const QSize& clientSize);
  // Wires the buttons (once they exist) and the timer to the handlers.
  void ConnectStepControls();
};

}  // namespace shell
