/*
 * Names the colours of the artwork as compile-time RGBA constants. Several hues come with a
 * lighter and a darker companion for edges and shading. Apart from clear, whose alpha is 0, the
 * entries are fully opaque. Being inline constexpr, they can be included by many source files and
 * still have one definition.
 */
#pragma once

#include "tools/assetgen/art/Canvas.h"

// The one palette of the pack, so that every picture belongs to the same game.
namespace art::pal {

inline constexpr Rgba clear{0, 0, 0, 0};
// Button, panel and caption outlines all take this value, so changing it alters the edge of each
// of them.
inline constexpr Rgba ink{34, 28, 46, 255};  // outlines and darkest shadows
inline constexpr Rgba black{12, 10, 18, 255};
// Widgets.h writes these same four numbers out as the default colour of its face painters, so a
// change here must be repeated there to keep button words matching.
inline constexpr Rgba white{252, 250, 242, 255};
inline constexpr Rgba greyLight{206, 210, 218, 255};
inline constexpr Rgba grey{146, 152, 168, 255};
inline constexpr Rgba greyDark{88, 92, 112, 255};

inline constexpr Rgba blue{56, 124, 224, 255};  // the men's door
inline constexpr Rgba blueLight{120, 182, 255, 255};
inline constexpr Rgba blueDark{32, 66, 146, 255};
inline constexpr Rgba pink{238, 98, 152, 255};  // the women's door
inline constexpr Rgba pinkLight{255, 166, 200, 255};
inline constexpr Rgba pinkDark{160, 44, 96, 255};
inline constexpr Rgba red{216, 52, 58, 255};
inline constexpr Rgba redDark{134, 26, 42, 255};
inline constexpr Rgba orange{246, 142, 44, 255};
inline constexpr Rgba yellow{255, 216, 70, 255};
inline constexpr Rgba yellowLight{255, 242, 160, 255};
inline constexpr Rgba yellowDark{208, 150, 32, 255};
inline constexpr Rgba green{76, 192, 94, 255};
inline constexpr Rgba greenLight{156, 232, 124, 255};
inline constexpr Rgba greenDark{34, 122, 64, 255};
inline constexpr Rgba teal{110, 196, 196, 255};  // wall tiles
inline constexpr Rgba tealLight{170, 228, 222, 255};
inline constexpr Rgba tealDark{70, 140, 150, 255};
inline constexpr Rgba brown{152, 98, 58, 255};
inline constexpr Rgba brownLight{204, 144, 86, 255};
inline constexpr Rgba brownDark{96, 58, 38, 255};
inline constexpr Rgba cream{248, 232, 196, 255};
inline constexpr Rgba creamDark{214, 190, 148, 255};
inline constexpr Rgba skin{252, 204, 164, 255};
inline constexpr Rgba purple{124, 74, 166, 255};
inline constexpr Rgba purpleDark{70, 40, 104, 255};
inline constexpr Rgba gold{255, 198, 42, 255};
inline constexpr Rgba silver{204, 214, 226, 255};
inline constexpr Rgba bronze{204, 124, 64, 255};
inline constexpr Rgba night{38, 34, 70, 255};

}  // namespace art::pal
