/*
 * Keeps a node registered for touches just while it is running with touches enabled. Switching
 * touches, entering and leaving the scene all go through registerOnce and unregister, whose shared
 * registered_ flag turns repeated calls into no-ops.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {

Ref<Layer> Layer::create() {
    return createWithInit<Layer>();
}

Layer::~Layer() {
    unregister();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().designSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    // Outside the running scene only the flag changes; onEnter acts on it later.
    if (!isRunning())
        return;
    if (enabled) {
        registerOnce();
    } else {
        unregister();
    }
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (registered_)
        Director::shared().touchDispatcher().setPriority(this, priority);
}

void Layer::registerWithTouchDispatcher() {
    Director::shared().touchDispatcher().addStandardDelegate(this, touchPriority_);
}

void Layer::registerOnce() {
    if (registered_)
        return;
    registerWithTouchDispatcher();
    registered_ = true;
}

void Layer::unregister() {
    if (!registered_)
        return;
    registered_ = false;
    // A layer can outlive the director at shutdown, so shared() is called only while the director
    // exists.
    if (Director::exists())
        Director::shared().touchDispatcher().removeDelegate(this);
}

void Layer::onEnter() {
    if (touchEnabled_)
        registerOnce();
    Node::onEnter();
}

void Layer::onExit() {
    unregister();
    Node::onExit();
}

}  // namespace eng
