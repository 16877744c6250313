#pragma once
// Plain text to the system clipboard, through one replaceable writer.
#include <QString>
#include <functional>

namespace fixed {

using ClipboardWriter = std::function<bool(const QString&)>;

// Replaces what the clipboard holds with text; false when the clipboard did not take it.
bool PutClipboardText(const QString& text);
// Installs another writer (tests); an empty one restores the system clipboard.
void SetClipboardWriter(ClipboardWriter writer);

}  // namespace fixed
