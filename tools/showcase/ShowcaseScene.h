#pragma once

#include "engine/scene/Scene.h"

namespace eng {
class ProgressBar;
class Menu;
class Sprite;
}  // namespace eng

// A still scene that exercises every kind of picture the engine draws, on the generated asset
// pack: the wall background, sheet sprites with turned and trimmed frames, an atlas label, a
// system-font label with Korean and English lines, a progress bar at 40 %, a menu of two
// buttons, and a turned, skewed, additive beam. Used for screenshots and the drawing benchmark.
struct Showcase {
    eng::Ref<eng::Scene> scene;
    eng::ProgressBar* bar = nullptr;
    eng::Menu* menu = nullptr;
    eng::Sprite* beam = nullptr;
    // Design points where each part is shown, for checks on the picture.
    static constexpr float kTextY = 700, kAtlasY = 600, kBarY = 520, kMenuY = 160;
};

// Loads the pack's sheets and builds the scene; parts whose assets are missing are left out
// with the engine's log lines.
Showcase makeShowcaseScene();
