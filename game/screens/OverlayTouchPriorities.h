#pragma once

#include "engine/scene/Menu.h"

// Touch priorities of the panels over the play scene. A panel takes the touches that land on it
// ahead of everything drawn under it (lower numbers are served first), so a button it covers
// never acts on them:
//   play scene's own menus                          -128 (the menus' default)
//   pause screen, results screen                    -131
//   the results' drawer, over the results           -132
//   piggy-bank panel, over the results and title    -133
//   weekly ranking table (RankTable)                -134, its list and back button -135
//   character select (QuorvelSel), over the piggy   -136, its menu -137
//   message box (MessageBoxBig), over everything    -138, its menu -139
namespace OverlayTouch {
constexpr int kScreen = eng::Menu::kDefaultTouchPriority - 3;
constexpr int kDrawer = kScreen - 1;
constexpr int kPiggy = kDrawer - 1;
}  // namespace OverlayTouch
