#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Sprite.h"

namespace eng {
class Node;
}

// The ground the results and pause screens are drawn on: a dimming sprite over the whole screen,
// transparent until the screen's opening fades it in, and the base panel 55 points above the
// screen's centre. Either is null when its picture is missing.
struct DimmedPanel {
    eng::Ref<eng::Sprite> dimming;
    eng::Ref<eng::Sprite> panel;
};

DimmedPanel addDimmedPanel(eng::Node* screen);
