#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace fixed {
namespace {

// The clipboard gives no answer when setting it fails (another program holds it), so
// the text is read back: a clipboard that does not return it did not take it.
bool systemClipboard(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(text, QClipboard::Clipboard);
  return clipboard->text(QClipboard::Clipboard) == text;
}

ClipboardWriter& writer() {
  static ClipboardWriter w;
  return w;
}

}  // namespace

bool PutClipboardText(const QString& text) { return writer() ? writer()(text) : systemClipboard(text); }

void SetClipboardWriter(ClipboardWriter w) { writer() = std::move(w); }

}  // namespace fixed
