/*
 * Both font makers share one helper, which sizes in pixels so that the fonts do not depend on the
 * screen's DPI.
 */
#include "fonts.h"

namespace shell {
namespace {
const QString kSans = QStringLiteral("Liberation Sans");
const QString kMono = QStringLiteral("Liberation Mono");

QFont make(const QString& family, int pixelHeight, bool bold) {
  QFont f(family);
  f.setPixelSize(pixelHeight);
  f.setBold(bold);
  // The hint guides Qt to a similar face when the family is not installed.
  f.setStyleHint(family == kMono ? QFont::TypeWriter : QFont::SansSerif);
  return f;
}
}  // namespace

QFont SansFont(int pixelHeight, bool bold) { return make(kSans, pixelHeight, bold); }
QFont MonoFont(int pixelHeight, bool bold) { return make(kMono, pixelHeight, bold); }

void InstallFontSubstitutes() {
  QFont::insertSubstitution(QStringLiteral("Tahoma"), kSans);
  QFont::insertSubstitution(QStringLiteral("Courier New"), kMono);
}

}  // namespace shell
