/*
 * Makes a root node anchored at its centre, while its position still places its bottom-left
 * corner.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace eng {

Ref<Scene> Scene::create() {
    return createWithInit<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().designSize());
    return true;
}

}  // namespace eng
