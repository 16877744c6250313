/*
 * Turns program lines into two parallel stacks of labels and recolours the code labels on request.
 * Build has to run first, since the other methods walk the labels it stores. The current-line
 * highlight is a background and the tints are font colours, so neither disturbs the other.
 */
#include "listing.h"

#include <QLabel>
#include <QVBoxLayout>

#include "cells.h"
#include "fonts.h"

namespace shell {
namespace {
QVBoxLayout* stackLayout(QWidget* panel) {
  auto* box = new QVBoxLayout(panel);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  return box;
}

QLabel* lineLabel(QWidget* panel, const QString& name, const QString& text, int height) {
  auto* label = new QLabel(text, panel);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // as stored: no markup, blanks kept
  label->setFont(SansFont(24, true));
  label->setFixedHeight(height);
  SetBackground(label, clWhite);
  return label;
}
}  // namespace

void Listing::Build(const QStringList& lines, QWidget* codePanel, QWidget* gutterPanel) {
  // One height for both stacks keeps each number beside its line, even when the line is empty.
  lineHeight_ = QFontMetrics(SansFont(24, true)).height();
  QVBoxLayout* code = stackLayout(codePanel);
  QVBoxLayout* gutter = stackLayout(gutterPanel);
  ACodeString.clear();
  ACodeString.reserve(lines.size());
  for (int k = 0; k < lines.size(); ++k) {
    const QString n = QString::number(k + 1);
    QLabel* label = lineLabel(codePanel, QStringLiteral("code") + n, lines[k], lineHeight_);
    SetFontColor(label, clBlack);
    code->addWidget(label);
    ACodeString.push_back(label);

    QLabel* number = lineLabel(gutterPanel, QStringLiteral("gutter") + n, n, lineHeight_);
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetFontColor(number, clLineNo);
    gutter->addWidget(number);
  }
  // The stretch takes up spare height, so the labels stay packed at the top.
  code->addStretch(1);
  gutter->addStretch(1);
}

void Listing::SelectLine(int line) {
  for (int k = 0; k < LineCount(); ++k) SetBackground(ACodeString[k], k + 1 == line ? clYellow : clWhite);
}

void Listing::CodeColor(const qq& q) {
  // This recolours every line, so tints set by LoopCodeColor or SetLineColor survive only if
  // applied afterwards.
  for (int k = 0; k < LineCount(); ++k) SetFontColor(ACodeString[k], q.contains(k + 1) ? clBlue : clBlack);
}

void Listing::LoopCodeColor(const qq& q) {
  for (int k = 0; k < LineCount(); ++k)
    if (q.contains(k + 1)) SetFontColor(ACodeString[k], clLoop);
}

void Listing::SetLineColor(int line, const TColor& c) {
  if (line >= 1 && line <= LineCount()) SetFontColor(ACodeString[line - 1], c);
}

}  // namespace shell
