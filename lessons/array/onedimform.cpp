/*
 * Describes the window of each one-dimensional array lesson and keeps the Pascal variables in step
 * with the cells that show them. The constructor finds the lesson's row, turns it into a window
 * description for the base class, and FormCreate then looks up the resulting cells by name.
 * Afterwards the lessons change i, k and A through SetI, SetK and StoreA, which update value and
 * display together. Element and StoreA check the index range, so a lesson's loop may compute an
 * index outside the array.
 */
#include "onedimform.h"

#include <QLabel>
#include <algorithm>

#include "arith.h"

namespace onedim {
namespace {

using shell::qq;

// The empty name and label are not put on screen: the layout without k skips both the cell and the
// caption.
const KVariable kNoK{};
const KVariable kK{QStringLiteral("k"), QStringLiteral("K:"), 26};
const KVariable kT{QStringLiteral("t"), QStringLiteral("T:"), 24};

// Lookup goes by the lesson field, so the order of rows matters only for the first, which is the
// fallback. The last field is the set of listing lines FormCreate passes to CodeColor before the
// first step. The layout also decides whether the exam listing declares a second variable, so it
// has to suit the lesson's program.
const std::array<WindowRow, 16>& windowTable() {
  static const std::array<WindowRow, 16> rows{{
      {Lesson::ExamA17_32,
       QStringLiteral("Обработка массивов. ЕГЭ 2011 A17-32."),
       {1056, 692},
       Layout::WithK,
       kK,
       qq{4, {6, 7}, {11, 16}}},
      {Lesson::ExamA17_55,
       QStringLiteral("Обработка массивов. ЕГЭ 2011. A17-55."),
       {1056, 639},
       Layout::WithK,
       kT,
       qq{4, {6, 7}, {11, 14}}},
      {Lesson::ExamA17_31,
       QStringLiteral("Обработка массивов. ЕГЭ 2011 A17-31."),
       {1056, 692},
       Layout::WithK,
       kK,
       qq{4, {6, 7}, {11, 16}}},
      {Lesson::ExamA17_56,
       QStringLiteral("Обработка массивов. ЕГЭ 2011 A17-56."),
       {1056, 692},
       Layout::WithK,
       kK,
       qq{4, {6, 7}, {11, 16}}},
      {Lesson::ExamA17_30,
       QStringLiteral("Обработка массивов. ЕГЭ 2011 A17-30."),
       {1056, 692},
       Layout::WithK,
       kK,
       qq{4, {6, 7}, {11, 16}}},
      {Lesson::ExamA17_37,
       QStringLiteral("Обработка массивов. ЕГЭ 2011. A17-37."),
       {1056, 639},
       Layout::WithK,
       kK,
       qq{4, {6, 7}, {11, 14}}},
      {Lesson::ExamA17_39,
       QStringLiteral("Обработка массивов. ЕГЭ 2011. A17-39."),
       {1056, 639},
       Layout::WithK,
       kK,
       qq{4, {6, 7}, {11, 14}}},
      {Lesson::ExamA17_35,
       QStringLiteral("Обработка массивов. ЕГЭ 2011 A17-35."),
       {1056, 692},
       Layout::WithK,
       kK,
       qq{4, {6, 7}, {11, 16}}},
      {Lesson::ExamA17_11,
       QStringLiteral("Обработка массивов. ЕГЭ 2011 A17-11."),
       {1056, 606},
       Layout::WithoutK,
       kNoK,
       qq{4, {6, 7}, {11, 12}}},
      {Lesson::ExamA17_54,
       QStringLiteral("Обработка массивов. ЕГЭ 2011 A17-54."),
       {1056, 606},
       Layout::WithoutK,
       kNoK,
       qq{4, {6, 8}, {12, 13}}},
      {Lesson::ArrayEvenCount,
       QStringLiteral("Обработка массивов. Кол-во четных."),
       {998, 639},
       Layout::EvenCount,
       kK,
       qq{4, {7, 8}, {12, 15}}},
      {Lesson::ExamA17_52,
       QStringLiteral("Обработка массивов. ЕГЭ 2011. A17-52."),
       {1056, 639},
       Layout::WithoutK,
       kNoK,
       qq{4, {6, 7}, {11, 15}}},
      {Lesson::ExamA17_15,
       QStringLiteral("Обработка массивов. ЕГЭ 2011. A17-15."),
       {1056, 639},
       Layout::WithoutK,
       kNoK,
       qq{4, {6, 7}, {11, 15}}},
      {Lesson::ExamA17_13,
       QStringLiteral("Обработка массивов. ЕГЭ 2011 A17-13."),
       {1056, 606},
       Layout::WithoutK,
       kNoK,
       qq{4, {6, 7}, {11, 13}}},
      {Lesson::ExamA17_40,
       QStringLiteral("Обработка массивов. ЕГЭ 2011. A17-40."),
       {1056, 639},
       Layout::WithoutK,
       kNoK,
       qq{4, {6, 7}, {11, 12}}},
      {Lesson::ExamA17_10,
       QStringLiteral("Обработка массивов. ЕГЭ 2011 A17-10."),
       {1056, 606},
       Layout::WithoutK,
       kNoK,
       qq{4, {6, 7}, {11, 12}}},
  }};
  return rows;
}

// Left edges of the array cells and of their index labels, from the first index on.
constexpr std::array<int, 11> kExamCellLeft{10, 67, 122, 179, 236, 293, 350, 407, 464, 521, 585};
constexpr std::array<int, 11> kExamIndexLeft{33, 90, 147, 205, 262, 320, 377, 434, 492, 549, 607};
// These two have ten entries because the even count starts at A[1]; they are subscripted with j -
// low, not with j.
constexpr std::array<int, 10> kEvenCellLeft{10, 65, 122, 179, 236, 293, 350, 407, 464, 528};
constexpr std::array<int, 10> kEvenIndexLeft{33, 90, 148, 205, 263, 320, 377, 435, 492, 550};

constexpr int kCellsTop = 78;
constexpr int kIndexTop = 133;
constexpr int kScalarTop = 179;
// Scalar labels start 20 pixels below the top of their cells.
constexpr int kScalarLabelTop = 199;

}  // namespace

// A lesson missing from the table silently gets the first row, so a new lesson needs a row of its
// own here. The result refers to a static table and may be kept.
const WindowRow& WindowOf(Lesson lesson) {
  const auto& rows = windowTable();
  auto it = std::find_if(rows.begin(), rows.end(), [lesson](const WindowRow& r) { return r.lesson == lesson; });
  return it != rows.end() ? *it : rows.front();
}

shell::WindowDescription OneDimWindow(const WindowRow& row, const QStringList& programText) {
  const bool even = row.layout == Layout::EvenCount;
  shell::WindowDescription d;
  d.caption = row.caption;
  d.clientSize = row.clientSize;
  d.taskText = even ? QStringLiteral("Задание: определить количество четных элементов этого массива.")
                    : QStringLiteral("Задание: определить чему окажутся равны элементы этого массива.");
  d.listingWidth = 387;
  d.screenPanelHeight = 266;
  // The Stop button's left edge depends on the window size: the 1056 by 692 windows use 162, the
  // others 156.
  d.stopLeft = row.clientSize == QSize(1056, 692) ? 162 : 156;
  d.programText = programText;

  d.captions.push_back({QStringLiteral("Label2"), QStringLiteral("Массив А:"), 10, 43, 124, 29});
  const int low = even ? 1 : 0;
  for (int j = low; j <= kLastIndex; ++j) {
    // Position in the coordinate tables: in the even count A[1] is entry 0 and A[10] entry 9,
    // while in the exam lessons j and n are equal.
    const int n = j - low;
    const QString index = QString::number(j);
    const int cellLeft = even ? kEvenCellLeft[n] : kExamCellLeft[n];
    const int indexLeft = even ? kEvenIndexLeft[n] : kExamIndexLeft[n];
    // FormCreate finds the cells by these names, "za0" to "za10", so both places must change
    // together. Cells 9 and 10 are 67 wide, the others 60.
    d.arrayCells.push_back({QStringLiteral("za") + index, cellLeft, kCellsTop, j >= 9 ? 67 : 60, 57});
    d.captions.push_back({QStringLiteral("Index") + index, index, indexLeft, kIndexTop, j == 10 ? 24 : 12, 23, 19});
  }

  d.scalarCells.push_back({QStringLiteral("z_i"), 67, kScalarTop});
  d.captions.push_back({QStringLiteral("Label1"), QStringLiteral("I:"), 40, kScalarLabelTop, 21, 29});
  // Without k no z_k cell is described, so the pointer stays null and code that touches z_k has to
  // test it or belong to a lesson that has k.
  if (row.layout != Layout::WithoutK) {
    d.scalarCells.push_back({QStringLiteral("z_k"), 179, kScalarTop});
    d.captions.push_back({QStringLiteral("Label19"), row.k.label, 152, kScalarLabelTop, row.k.labelWidth, 29});
  }
  return d;
}

// The base class receives a complete window description first; FormCreate runs in the body because
// it needs both that window and the row.
OneDimForm::OneDimForm(Lesson lesson, const QStringList& programText)
    : LessonForm(OneDimWindow(WindowOf(lesson), programText)), row(WindowOf(lesson)) {
  FormCreate();
}

// Runs once during construction. The listing is built here, before the subclass constructors run,
// and ExamForm relies on that when it counts the lines.
void OneDimForm::FormCreate() {
  BuildListing();
  // Set before the loop below and before any call that walks the cells. In the even count ZA[0] is
  // left null, and starting from low_ keeps the loops off it.
  low_ = row.layout == Layout::EvenCount ? 1 : 0;
  for (int32_t j = low_; j <= kLastIndex; ++j) ZA[j] = cell(QStringLiteral("za%1").arg(j));
  z_i = cell(QStringLiteral("z_i"));
  z_k = cell(QStringLiteral("z_k"));
  CodeColor(row.tint);
  FinishCreate();
}

void OneDimForm::UnMarkZA() {
  for (int32_t j = low_; j <= kLastIndex; ++j) shell::UnMark(ZA[j]);
}

// Walks the valid indices and asks whether q holds them, instead of walking q. An index such as 11
// or -1 therefore colours nothing and cannot reach outside ZA.
void OneDimForm::ColorZA(const shell::qq& q, const shell::TColor& Fill) {
  for (int32_t j = low_; j <= kLastIndex; ++j)
    if (q.contains(j)) shell::SetBackground(ZA[j], Fill);
}

void OneDimForm::MarkReadZA(const shell::qq& q) { ColorZA(q, shell::clReadBk); }
void OneDimForm::MarkWriteZA(const shell::qq& q) { ColorZA(q, shell::clYellow); }

// No range check here: i legitimately stands one past the bound when a loop ends, and that value
// is shown too.
void OneDimForm::SetI(int32_t v) { shell::Assign(x_i, z_i, v); }

// Without a z_k cell the value is still stored, just not shown.
void OneDimForm::SetK(int32_t v) {
  if (z_k)
    shell::Assign(x_k, z_k, v);
  else
    x_k = v;
}

void OneDimForm::StoreA(int32_t j, int32_t v) {
  // Leaves before the marks are cleared, so after an index such as 11 the array and its colours
  // stay as they were.
  if (!InRange(j)) return;
  A[j] = v;
  shell::SetCaption(ZA[j], shell::IntToStr(v));
  // Clearing first makes the new cell the only marked one. Callers that also want to show a read
  // cell must mark it after StoreA.
  UnMarkZA();
  MarkWriteZA({j});
}

int32_t OneDimForm::Element(int32_t j) const { return InRange(j) ? A[j] : 0; }

// Both marks from the previous step are removed before A[i] is marked as read. The number is
// padded to three places, so 7 is written as two spaces and the digit.
void OneDimForm::WriteElement() {
  shell::UnMark(z_i);
  UnMarkZA();
  MarkReadZA({x_i});
  output.Write(shell::FormatInt(Element(x_i), 3));
}

// Does not test the bound: callers compare x_i with 10 afterwards and choose the next state from
// it.
void OneDimForm::IncrementI() {
  UnMarkZA();
  SetI(shell::wrapAdd(x_i, 1));
}

}  // namespace onedim
