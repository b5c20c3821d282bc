#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

// The screens' buttons of pixel art: "btn_NAME_0.png" normal and "btn_NAME_1.png" pressed, with
// nearest-neighbour sampling. The item carries the scale, so its touch area is the picture as
// drawn. Null when a picture is missing.
eng::Ref<eng::MenuItem> pixelButton(const std::string& name, float scale,
                                    eng::MenuItem::Callback handler);

// A menu of the items that exist: a button whose pictures are missing is left out.
eng::Ref<eng::Menu> menuOfPresent(std::vector<eng::Ref<eng::MenuItem>> items);
