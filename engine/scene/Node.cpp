#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

unsigned nextArrival() {
    static unsigned counter = 0;
    return ++counter;
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

Ref<Node> Node::create() {
    return createWithInit<Node>();
}

Node::Node() = default;

Node::~Node() {
    if (Director::exists()) {
        Director& d = Director::shared();
        d.scheduler().unscheduleAll(this);
        d.actionManager().forgetTarget(this);
    }
    for (auto& child : children_)
        child->parent_ = nullptr;
}

uint8_t Node::cascadedOpacity(uint8_t parentOpacity) const {
    if (parent_ && parent_->cascadeOpacity_)
        return static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    return opacity_;
}

Color3 Node::cascadedColor(Color3 p) const {
    if (parent_ && parent_->cascadeColor_) {
        return {static_cast<uint8_t>(color_.r * p.r / 255),
                static_cast<uint8_t>(color_.g * p.g / 255),
                static_cast<uint8_t>(color_.b * p.b / 255)};
    }
    return color_;
}

uint8_t Node::displayedOpacity() const {
    return cascadedOpacity(parent_ ? parent_->displayedOpacity() : 255);
}

Color3 Node::displayedColor() const {
    return cascadedColor(parent_ ? parent_->displayedColor() : Color3::white());
}

void Node::addChild(Ref<Node> child) {
    if (!child)
        return;
    int z = child->localZ_;
    addChild(std::move(child), z);
}

void Node::addChild(Ref<Node> child, int localZOrder) {
    if (!child)
        return;
    int tag = child->tag_;
    addChild(std::move(child), localZOrder, tag);
}

void Node::addChild(Ref<Node> child, int localZOrder, int tag) {
    if (!child)
        return;
    if (child->parent_) {
        log("Node::addChild: child already has a parent");
        return;
    }
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child.get()) {
            log("Node::addChild: a node cannot be added below itself");
            return;
        }
    }
    insertChild(child, localZOrder, tag);
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Ref<Node> child, int z, int tag) {
    child->parent_ = this;
    child->localZ_ = z;
    child->tag_ = tag;
    child->arrival_ = nextArrival();
    children_.push_back(std::move(child));
    childrenDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this)
        return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The child may lose its last reference below; keep it until it is fully detached.
    Ref<Node> keep(child);
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    child->parent_ = nullptr;
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end())
        children_.erase(it);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Ref<Node>> copy = children_;
    for (auto& child : copy) {
        if (child->parent_ == this)
            detachChild(child.get(), cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this)
        return;
    child->localZ_ = localZOrder;
    child->arrival_ = nextArrival();
    childrenDirty_ = true;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == kInvalidTag)
        return nullptr;
    for (const auto& child : children_) {
        if (child->tag_ == tag)
            return child.get();
    }
    return nullptr;
}

void Node::sortChildren() const {
    if (!childrenDirty_)
        return;
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Ref<Node>& a, const Ref<Node>& b) {
                         if (a->localZ_ != b->localZ_)
                             return a->localZ_ < b->localZ_;
                         return a->arrival_ < b->arrival_;
                     });
    childrenDirty_ = false;
}

const std::vector<Ref<Node>>& Node::children() const {
    sortChildren();
    return children_;
}

Affine Node::nodeToParentTransform() const {
    if (!transformDirty_)
        return transform_;
    Vec2 ap = anchorPointInPoints();
    float x = position_.x, y = position_.y;
    if (ignoreAnchor_) {
        x += ap.x;
        y += ap.y;
    }
    // Clockwise rotation in a y-up space is a negative mathematical angle.
    float r = -radians(rotation_);
    float c = std::cos(r), s = std::sin(r);
    Affine rotScale{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x, y};
    Affine skew{1, std::tan(radians(skewY_)), std::tan(radians(skewX_)), 1, 0, 0};
    Affine toAnchor{1, 0, 0, 1, -ap.x, -ap.y};
    transform_ = rotScale * skew * toAnchor;
    transformDirty_ = false;
    return transform_;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Action* Node::run(Ref<Action> action) {
    if (!action)
        return nullptr;
    Action* raw = action.get();
    Director::shared().actionManager().addAction(std::move(action), this, !running_ || paused_);
    return raw;
}

void Node::stopAllActions() {
    Director::shared().actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::shared().actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::shared().actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::shared().actionManager().getActionByTag(tag, const_cast<Node*>(this));
}

size_t Node::numberOfRunningActions() const {
    return Director::shared().actionManager().numberOfRunningActionsInTarget(
        const_cast<Node*>(this));
}

void Node::scheduleUpdate(int priority) {
    Director::shared().scheduler().scheduleUpdate(this, priority, !running_ || paused_,
                                                  [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    Director::shared().scheduler().unscheduleUpdate(this);
}

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
    Director::shared().scheduler().schedule(this, key, std::move(callback), interval, repeat, delay,
                                            !running_ || paused_);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay) {
    schedule(key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    Director::shared().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::shared().scheduler().isScheduled(const_cast<Node*>(this), key);
}

void Node::unscheduleAllSelectors() {
    Director::shared().scheduler().unscheduleAll(this);
}

void Node::suspend() {
    Director& d = Director::shared();
    d.scheduler().pauseTarget(this);
    d.actionManager().pauseTarget(this);
}

void Node::unsuspend() {
    Director& d = Director::shared();
    d.scheduler().resumeTarget(this);
    d.actionManager().resumeTarget(this);
}

void Node::pause() {
    paused_ = true;
    suspend();
}

void Node::resume() {
    paused_ = false;
    if (running_)
        unsuspend();
}

void Node::onEnter() {
    running_ = true;
    std::vector<Ref<Node>> copy = children_;
    for (auto& child : copy) {
        if (child->parent_ == this)
            child->onEnter();
    }
    if (!paused_)
        unsuspend();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Ref<Node>> copy = children_;
    for (auto& child : copy) {
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Ref<Node>> copy = children_;
    for (auto& child : copy) {
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    suspend();
    running_ = false;
    std::vector<Ref<Node>> copy = children_;
    for (auto& child : copy) {
        if (child->parent_ == this)
            child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Ref<Node>> copy = children_;
    for (auto& child : copy)
        child->cleanup();
}

void Node::visit(Renderer& renderer, const Affine& parentTransform, uint8_t parentOpacity,
                 Color3 parentColor) const {
    if (!visible_)
        return;
    Affine world = parentTransform * nodeToParentTransform();
    uint8_t opacity = cascadedOpacity(parentOpacity);
    Color3 color = cascadedColor(parentColor);
    if (clipsToBounds_)
        renderer.pushClip(world.applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height)));
    sortChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) {
        children_[i]->visit(renderer, world, opacity, color);
    }
    draw(renderer, world, opacity, color);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world, opacity, color);
    if (clipsToBounds_)
        renderer.popClip();
}

void Node::draw(Renderer&, const Affine&, uint8_t, Color3) const {}

}  // namespace eng
