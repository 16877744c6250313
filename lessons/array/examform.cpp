/*
 * Builds the listing of an exam lesson and runs the steps that the fifteen lessons share. The
 * frame table says how a lesson fills its array and where its own states begin; the listing and
 * DoStep both read that row, so the text shown and the values computed must be kept in agreement
 * there. DoStep handles the fill, both outputs and the end, and passes other states to the
 * subclass through TransformStep. The subclass returns control by going to state 100.
 */
#include "examform.h"

#include <algorithm>

#include "arith.h"

namespace onedim {
namespace {

using shell::wrapAdd;
using shell::wrapMul;
using shell::wrapSub;

constexpr Index kI{1, 0};
// Used for A[10-i]: i = 3 gives -1 * 3 + 10 = 7.
constexpr Index kTenMinusI{-1, 10};

// Rows are found by lesson, not by position, and fields left out keep the defaults of ExamFrame.
// fillStatement is only text: the value comes from fillTarget, fillFrom and fillAdd, so a change
// to one needs the same change to the others. The rows starting at 65 belong to lessons with a
// step before the loop header.
const std::array<ExamFrame, 15>& frameTable() {
  static const std::array<ExamFrame, 15> rows{{
      {.lesson = Lesson::ExamA17_32, .fillStatement = QStringLiteral("    A[i] := i;"), .fillTarget = kI},
      {.lesson = Lesson::ExamA17_55,
       .fillStatement = QStringLiteral("    A[i] := i;"),
       .fillTarget = kI,
       .firstTransformState = 65,
       .unmarkBeforeSecondOutput = true},
      {.lesson = Lesson::ExamA17_31, .fillStatement = QStringLiteral("    A[i] := i;"), .fillTarget = kI},
      {.lesson = Lesson::ExamA17_56,
       .fillStatement = QStringLiteral("    A[i] := i + 3;"),
       .fillTarget = kI,
       .fillAdd = 3},
      {.lesson = Lesson::ExamA17_30, .fillStatement = QStringLiteral("    A[i] := i;"), .fillTarget = kI},
      {.lesson = Lesson::ExamA17_37,
       .fillStatement = QStringLiteral("    A[10-i] := i;"),
       .fillTarget = kTenMinusI,
       .firstTransformState = 65,
       .unmarkBeforeSecondOutput = true},
      {.lesson = Lesson::ExamA17_39,
       .fillStatement = QStringLiteral("    A[i] := i + 1;"),
       .fillTarget = kI,
       .fillAdd = 1,
       .firstTransformState = 65,
       .unmarkBeforeSecondOutput = true},
      {.lesson = Lesson::ExamA17_35, .fillStatement = QStringLiteral("    A[i] := i;"), .fillTarget = kI},
      {.lesson = Lesson::ExamA17_11,
       .fillStatement = QStringLiteral("    A[i] := i + 1;"),
       .fillTarget = kI,
       .fillAdd = 1},
      {.lesson = Lesson::ExamA17_54,
       .fillStatement = QStringLiteral("    A[i] := 2+A[i-1];"),
       .fillTarget = kI,
       .fillFrom = FillFrom::PreviousElement,
       .fillAdd = 2,
       .seedsA0 = true},
      {.lesson = Lesson::ExamA17_52,
       .fillStatement = QStringLiteral("    A[i] := 2 + i;"),
       .fillTarget = kI,
       .fillAdd = 2},
      {.lesson = Lesson::ExamA17_15, .fillStatement = QStringLiteral("    A[i] :=  i;"), .fillTarget = kI},
      {.lesson = Lesson::ExamA17_13,
       .fillStatement = QStringLiteral("    A[i] := i - 1;"),
       .fillTarget = kI,
       .fillAdd = -1},
      {.lesson = Lesson::ExamA17_40,
       .fillStatement = QStringLiteral("    A[i] := i - 1;"),
       .fillTarget = kI,
       .fillAdd = -1},
      {.lesson = Lesson::ExamA17_10,
       .fillStatement = QStringLiteral("    A[i] := i + 1;"),
       .fillTarget = kI,
       .fillAdd = 1},
  }};
  return rows;
}

// The second scalar is declared under the name in its window row, so the t lesson shows "i, t".
QString declaration(const WindowRow& row) {
  return row.layout == Layout::WithK ? QStringLiteral("  i, %1: integer;").arg(row.k.name)
                                     : QStringLiteral("  i: integer;");
}

// A lesson without a row gets the first one. The reference stays valid because the table is
// static, which lets ExamForm keep it as a member.
const ExamFrame& FrameOf(Lesson lesson) {
  const auto& rows = frameTable();
  auto it = std::find_if(rows.begin(), rows.end(), [lesson](const ExamFrame& f) { return f.lesson == lesson; });
  return it != rows.end() ? *it : rows.front();
}

// DoStep addresses these lines by number. Unseeded, the fill loop is on 6 and 7, the first output
// on 8 and 9, writeln on 10 and the lesson's lines from 11. The seeded fill puts A[0] := 1 on 6
// and moves the rest down by one.
QStringList ExamListing(Lesson lesson, const QStringList& transformingLines) {
  const ExamFrame& f = FrameOf(lesson);
  QStringList lines{QStringLiteral("program ege;"), QStringLiteral("var "), declaration(WindowOf(lesson)),
                    QStringLiteral("  A: array[0..10] of integer;"), QStringLiteral("begin")};
  if (f.seedsA0)
    lines << QStringLiteral("  A[0] := 1;") << QStringLiteral("  for i := 1 to 10 do");
  else
    lines << QStringLiteral("  for i := 0 to 10 do");
  lines << f.fillStatement;
  lines << QStringLiteral("  for i := 0 to 10 do") << QStringLiteral("    write(A[i]:3);")
        << QStringLiteral("  writeln; \t");
  lines << transformingLines;
  lines << QStringLiteral("  for i := 0 to 10 do") << QStringLiteral("    write(A[i]:3);") << QStringLiteral("end.");
  return lines;
}

}  // namespace

int32_t Index::of(int32_t i) const { return wrapAdd(wrapMul(times, i), plus); }

int32_t ForLoop::next(int32_t i) const { return downto ? wrapSub(i, 1) : wrapAdd(i, 1); }
// The bound itself still belongs to the loop: with last = 10 counting up, 10 is not passed and 11
// is.
bool ForLoop::passed(int32_t i) const { return downto ? i < last : i > last; }

// The base constructor has already built the listing, so its lines can be counted here. The last
// three are the output header, its body and "end.": with 15 lines Q is 13. The frame is bound to a
// row of the static table.
ExamForm::ExamForm(Lesson lesson, const QStringList& transformingLines)
    : OneDimForm(lesson, ExamListing(lesson, transformingLines)), frame(FrameOf(lesson)), Q(listing.LineCount() - 2) {}

int32_t ExamForm::FillValue() const {
  // The seeded fill reads the element stored one step earlier: A[0] = 1 gives A[1] = 3, A[2] = 5,
  // up to A[10] = 21.
  const int32_t base = frame.fillFrom == FillFrom::Index ? x_i : Element(wrapSub(x_i, 1));
  return wrapAdd(base, frame.fillAdd);
}

void ExamForm::Assign(const ElementCopy& copy) {
  const int32_t from = copy.from.of(x_i);
  // The value is worked out before StoreA writes, so source and target may be the same element.
  StoreA(copy.to.of(x_i), wrapAdd(wrapMul(copy.times, Element(from)), copy.add));
  // This must follow StoreA, which clears the marks of all cells; done earlier, the read mark
  // would be lost.
  if (copy.marksRead) MarkReadZA({from});
}

// The bound is tested after the step, so i ends one beyond it, such as 11 going up to 10 or -1
// going down to 0. The first pass is not tested, so a loop's first value has to lie within its
// bound.
bool ExamForm::NextI(const ForLoop& loop) {
  UnMarkZA();
  SetI(loop.next(x_i));
  return loop.passed(x_i);
}

void ExamForm::DoStep() {
  const int s = frame.seedsA0 ? 1 : 0;  // the line A[0] := 1 moves the frame down
  switch (NextStep) {
    case 0:
      SelectLine(6);
      output.Clear();
      if (frame.seedsA0) {
        CodeColor({});
        StoreA(0, 1);
        Go(5);
      } else {
        SetI(0);
        CodeColor({6, 7});
        Go(10);
      }
      break;
    case 5:
      if (!frame.seedsA0) break;  // a state of the seeded fill only
      SelectLine(7);
      UnMarkZA();
      SetI(1);
      CodeColor({7, 8});
      Go(10);
      break;
    case 10:
      SelectLine(7 + s);
      shell::MarkRead(z_i);
      StoreA(frame.fillTarget.of(x_i), FillValue());
      Go(20);
      break;
    case 20:
      SelectLine(6 + s);
      IncrementI();
      Go(x_i > 10 ? 30 : 10);
      break;
    case 30:
      SelectLine(8 + s);
      SetI(0);
      CodeColor({8 + s, 9 + s});
      Go(40);
      break;
    case 40:
      SelectLine(9 + s);
      WriteElement();
      Go(50);
      break;
    case 50:
      SelectLine(8 + s);
      IncrementI();
      Go(x_i > 10 ? 60 : 40);
      break;
    case 60:
      SelectLine(10 + s);
      shell::UnMark(z_i);
      CodeColor({});
      UnMarkZA();
      output.Add(QString());
      output.Add(QString());
      // From here the subclass runs its states, starting at 65 or 70, until it goes to 100.
      Go(frame.firstTransformState);
      break;
    case 100:
      SelectLine(Q);
      if (frame.unmarkBeforeSecondOutput) {
        // z_k is null in the layout without k.
        if (z_k) shell::UnMark(z_k);
        UnMarkZA();
      }
      SetI(0);
      CodeColor({Q, Q + 1});
      Go(110);
      break;
    case 110:
      SelectLine(Q + 1);
      WriteElement();
      Go(120);
      break;
    case 120:
      SelectLine(Q);
      IncrementI();
      Go(x_i > 10 ? 170 : 110);
      break;
    case 170: bbStopClick(); break;
    // The frame's cases are matched first, so a subclass must not reuse their numbers for its own
    // states.
    default: TransformStep(); break;
  }
}

}  // namespace onedim
