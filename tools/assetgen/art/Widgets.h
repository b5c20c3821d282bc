#pragma once

#include <functional>
#include <string_view>

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/PixelFont.h"

namespace art {

// What is painted on a button's face, given the face centre.
using FacePainter = std::function<void(Canvas& canvas, int cx, int cy)>;

// A raised button w x h: outline, face with a highlight and a darker lip below. The pressed
// state is the same button pushed down by two pixels onto its lip and darker, so the pair lines
// up when the game swaps them.
Canvas button(int w, int h, Rgba face, bool pressed, const FacePainter& content, int radius = 2);

// Painters for the usual faces: a word, an icon, an icon beside a word, two lines of words.
FacePainter wordFace(std::string_view word, Rgba ink = {252, 250, 242, 255});
FacePainter iconFace(const Mask& icon, Rgba ink = {252, 250, 242, 255}, int scale = 1);
FacePainter iconWordFace(const Mask& icon, std::string_view word, Rgba ink = {252, 250, 242, 255});
FacePainter twoLineFace(std::string_view top, std::string_view bottom,
                        Rgba ink = {252, 250, 242, 255});

// A framed panel: outline, a border of `frame` with light and dark edges, and a `fill` inside
// `border` pixels from the edge.
void panel(Canvas& canvas, int x, int y, int w, int h, Rgba fill, Rgba frame, int border = 3,
           int radius = 3);
// A rivet (a light dot with a dark one below) at (x, y).
void rivet(Canvas& canvas, int x, int y, Rgba metal);

}  // namespace art
