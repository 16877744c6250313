#pragma once
// The system's named colours. Values are the original colour codes ($00BBGGRR)
// turned into RGB.
#include <QColor>

namespace shell {

using TColor = QColor;

inline TColor fromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

inline const TColor clWhite{255, 255, 255};
inline const TColor clBlack{0, 0, 0};
inline const TColor clYellow{255, 255, 0};
inline const TColor clBlue{0, 0, 255};
inline const TColor clGreen{0, 128, 0};
inline const TColor clMaroon{128, 0, 0};
inline const TColor clSilver{192, 192, 192};
inline const TColor clCream = fromBgr(0xF0FBFF);
inline const TColor clInfoBk{255, 255, 225};  // tooltip background
inline const TColor clBtnFace{240, 240, 240};
inline const TColor clBtnHighlight{255, 255, 255};   // the light edge of a raised bevel
inline const TColor clBtnShadow{160, 160, 160};      // its dark edge
inline const TColor clWindowFrame{100, 100, 100};    // a single-line border
inline const TColor clReadBk = fromBgr(0x0080C2FF);  // a cell the step read: light orange
inline const TColor clLoop = fromBgr(0x00FA0580);    // inner loop tint: violet
inline const TColor clLineNo = fromBgr(0x00E9E9E9);  // line numbers: very light grey

}  // namespace shell
