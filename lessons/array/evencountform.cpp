/*
 * Traces the even count as a state machine: a DoStep call runs the one case NextStep names,
 * highlights its listing line and picks the next state with Go. States 10 to 20 fill the array, 40
 * to 50 print it, and 80 to 91 test and count. The i and k shown on screen are the very values the
 * branches use, so the trace cannot drift from the run.
 */
#include "evencountform.h"

#include "arith.h"
#include "random.h"

namespace onedim {

EvenCountForm::EvenCountForm(const QStringList& programText) : OneDimForm(Lesson::ArrayEvenCount, programText) {}

void EvenCountForm::DoStep() {
  switch (NextStep) {
    case 0:
      SelectLine(6);
      output.Clear();  // randomize: the generator was seeded when the program started
      Go(5);
      break;
    case 5:
      SelectLine(7);
      SetI(1);
      CodeColor({7, 8});
      Go(10);
      break;
    case 10:
      SelectLine(8);
      shell::MarkRead(z_i);
      // Random(5) yields 0 to 4, so the stored values are 1 to 5.
      StoreA(x_i, shell::Random(5) + 1);
      Go(20);
      break;
    case 20:
      SelectLine(7);
      IncrementI();
      // i is raised before the test, so 10 becomes 11 and leaves the loop with all ten elements
      // filled.
      Go(x_i > 10 ? 30 : 10);
      break;
    case 30:
      SelectLine(9);
      SetI(1);
      CodeColor({9, 10});
      Go(40);
      break;
    case 40:
      SelectLine(10);
      WriteElement();
      Go(50);
      break;
    case 50:
      SelectLine(9);
      IncrementI();
      Go(x_i > 10 ? 60 : 40);
      break;
    case 60:
      SelectLine(11);
      shell::UnMark(z_i);
      CodeColor({});
      UnMarkZA();
      output.Add(QString());
      Go(65);
      break;
    case 65:
      SelectLine(12);
      CodeColor({});
      SetK(0);
      UnMarkZA();
      Go(70);
      break;
    case 70:
      SelectLine(13);
      shell::UnMark(z_k);
      UnMarkZA();
      SetI(1);
      CodeColor({13, 14, 15});
      Go(80);
      break;
    case 80: {
      SelectLine(14);
      shell::UnMark(z_i);
      UnMarkZA();
      MarkReadZA({x_i});
      SetLineColor(15, shell::clGreen);
      const bool even = Element(x_i) % 2 == 0;
      SetLineColor(14, even ? shell::clGreen : shell::clMaroon);
      Go(even ? 85 : 90);
      break;
    }
    case 85:
      SelectLine(15);
      SetK(shell::wrapAdd(x_k, 1));
      UnMarkZA();
      Go(90);
      break;
    case 90:
      SelectLine(13);
      UnMarkZA();
      CodeColor({13, 14, 15});
      shell::UnMark(z_k);
      SetI(shell::wrapAdd(x_i, 1));
      Go(x_i > 10 ? 95 : 80);
      break;
    case 95:
      SelectLine(16);
      CodeColor({});
      UnMarkZA();
      shell::UnMark(z_i);
      shell::MarkRead(z_k);
      output.Add(QStringLiteral("Четных = %1").arg(x_k));
      Go(100);
      break;
    case 100: bbStopClick(); break;
  }
}

}  // namespace onedim
