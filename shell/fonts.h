#pragma once
// The window fonts. The windows name Tahoma and Courier New; on this platform the
// metric-compatible Liberation faces stand in for them.
#include <QFont>

namespace shell {

// Sans-serif face (the dialog font) at a character height in pixels.
QFont SansFont(int pixelHeight, bool bold = false);
// Fixed-pitch face (the screen memo) at a character height in pixels.
QFont MonoFont(int pixelHeight, bool bold = false);
// Makes the window faces resolve to the stand-ins (the entry routine calls it).
void InstallFontSubstitutes();

}  // namespace shell
