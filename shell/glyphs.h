#pragma once
// The step buttons' glyphs: a white symbol on a dark grey disc, 24 x 24.
#include <QIcon>

namespace shell {

enum class Glyph { Play, Chevron, Square, Clock, Pause };
QIcon GlyphIcon(Glyph g);

}  // namespace shell
