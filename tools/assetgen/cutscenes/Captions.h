#pragma once

#include <string>

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/cutscenes/Stage.h"

namespace cutscenes {

// Words shouted over a cut-scene: large outlined letters with a drop shadow, pivot in the middle.
Pic caption(const Stage& s, const std::string& part, const std::string& words, art::Rgba fill,
            int scale = 1);
// The cut-scene's headline: large words high on the screen, on a bone "caption" that stays
// hidden until a movement shows it.
void addHeadline(Stage& s, const std::string& words, art::Rgba colour, double y = 196);
// A speech bubble with its tail at the bottom (on the left, or the right), pivot at the tail's
// tip, so that the bone sits on the speaker's mouth.
Pic bubble(const Stage& s, const std::string& part, const std::string& words,
           bool tailRight = false);
// A ribbon with words, pivot in the middle.
Pic banner(const Stage& s, const std::string& part, const std::string& words, art::Rgba colour);
// A plaque on a door or a board: small dark letters on a light plate, pivot in the middle.
Pic plaque(const Stage& s, const std::string& part, const std::string& words, art::Rgba plate);

}  // namespace cutscenes
