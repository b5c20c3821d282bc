#pragma once

#include "engine/scene/Node.h"

namespace eng {

// True when the node and all its ancestors are visible, so that it is actually drawn (touch
// handlers refuse touches for nodes that are hidden through a parent).
inline bool isVisibleInTree(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        if (!n->isVisible())
            return false;
    }
    return true;
}

}  // namespace eng
