/*
 * Keeps a tree of nodes: parents own their children through Ref, and children point back with a
 * plain pointer that is cleared on detaching or when the parent dies. Adding or removing a child
 * under a running parent also drives its enter and exit calls, which may themselves change the
 * tree, so the code checks parent and running state again after them. Drawing walks the tree from
 * parent to child, passing down transform, opacity and colour, while sorting and the local
 * transform are put off until needed. Actions and timers are handed to the shared Director, keyed
 * by node.
 */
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

// One counter serves all nodes; a higher number means added or reordered later, which breaks ties
// between siblings of equal z.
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
    // A node may be destroyed when no Director exists; otherwise its timers and actions must be
    // dropped here, since the update call-back holds a plain pointer to it.
    if (Director::exists()) {
        Director& d = Director::shared();
        d.scheduler().unscheduleAll(this);
        d.actionManager().forgetTarget(this);
    }
    // Children held by other references outlive this node, so every back pointer is cleared before
    // the first child is released.
    for (auto& child : children_)
        child->parent_ = nullptr;
    // Children go first to last: standard libraries destroy a vector's elements in different
    // orders, and a child's destructor may log.
    for (auto& child : children_)
        child.reset();
}

// The parent's flag decides, not the node's own. Opacities multiply as fractions of 255, rounded
// down: 128 under a parent shown at 128 gives 64.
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

// Climbs to the root on each call; visit() gets the same result by handing the values down
// instead.
uint8_t Node::displayedOpacity() const {
    return cascadedOpacity(parent_ ? parent_->displayedOpacity() : 255);
}

Color3 Node::displayedColor() const {
    return cascadedColor(parent_ ? parent_->displayedColor() : Color3::white());
}

void Node::addChild(Ref<Node> child) {
    if (!child)
        return;
    // Read before the call, because the order in which arguments are evaluated is unspecified and
    // the child is moved in the same call.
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
    // Starting at this node catches both adding it to itself and adding one of its ancestors.
    // Either would close a loop in which walks along parent_ never end.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child.get()) {
            log("Node::addChild: a node cannot be added below itself");
            return;
        }
    }
    if (!acceptsChild(*child))
        return;
    insertChild(child, localZOrder, tag);
    // The child is linked before it enters, so its onEnter sees its parent. That call may remove
    // or move it, hence settle() and the second check before the transition call.
    if (running_ && !child->running_) {
        child->onEnter();
        settle(*child);
        if (child->running_ && child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
}

// The child goes to the end whatever its z; sortChildren() puts it in place when the order is next
// needed.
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
    Ref<Node> keep = retainIfOwned(child);
    // Exit calls run while the child is still linked, so they can reach the parent. The first may
    // already have taken the child out, so its state is checked again before onExit.
    if (child->running_) {
        child->onExitTransitionDidStart();
        if (child->running_ && child->parent_ == this)
            child->onExit();
    }
    // Its exit may have moved it elsewhere already; then it is no longer ours to detach.
    if (child->parent_ != this) {
        settle(*child);
        return;
    }
    if (cleanup)
        child->cleanup();
    // cleanup() may also have detached or moved the child; clearing parent_ then would cut its new
    // link.
    if (child->parent_ != this)
        return;
    child->parent_ = nullptr;
    // The position is looked up only now, as the calls above may have changed the vector.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end())
        children_.erase(it);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // A child's exit may add new children; keep going until none is left (bounded, so a child
    // that re-adds itself forever cannot hang the program).
    for (int round = 0; round < 100 && !children_.empty(); ++round) {
        // The copy keeps the children alive and the loop valid while detaching erases from
        // children_; the parent check skips those that an earlier exit already took away.
        std::vector<Ref<Node>> copy = children_;
        for (auto& child : copy) {
            if (child->parent_ == this)
                detachChild(child.get(), cleanup);
        }
        // Released first to last whatever the standard library's order of destruction.
        for (auto& child : copy)
            child.reset();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

// A new arrival number puts the child behind its equals: with A and B both at z 0, reordering A to
// 0 draws it after B.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this)
        return;
    child->localZ_ = localZOrder;
    child->arrival_ = nextArrival();
    childrenDirty_ = true;
}

// With duplicate tags the first match in the vector's present order wins, and a sort in between
// can change which one that is.
Node* Node::getChildByTag(int tag) const {
    if (tag == kInvalidTag)
        return nullptr;
    for (const auto& child : children_) {
        if (child->tag_ == tag)
            return child.get();
    }
    return nullptr;
}

// Orders by z, then by arrival: (z 1, arrival 5), (0, 7), (0, 6) becomes (0, 6), (0, 7), (1, 5).
// Whatever changes z or arrival must set childrenDirty_, or the old order stays in use.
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

std::vector<Ref<Node>> Node::children() const {
    sortChildren();
    return children_;
}

Affine Node::nodeToParentTransform() const {
    if (!transformDirty_)
        return transform_;
    Vec2 ap = anchorPointInPoints();
    float x = position_.x, y = position_.y;
    // Adding the anchor offset here cancels the shift by toAnchor for an unrotated, unscaled node.
    // With position (10, 10) and anchor point (50, 25), the node's origin lands on (10, 10)
    // instead of (-40, -15).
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
    // The rightmost factor acts first: the anchor point moves to the origin, then come skew, scale
    // and rotation about it, then the position. The result is cached until transformDirty_ is set
    // again.
    transform_ = rotScale * skew * toAnchor;
    transformDirty_ = false;
    return transform_;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor is multiplied on the left, so its transform acts after those of the nodes
    // below it.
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

// The box is in the parent's space and covers this node's content size only, not its children.
Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::runAction(const Ref<Action>& action) {
    if (action)
        Director::shared().actionManager().addAction(action, this);
}

void Node::stopAllActions() {
    Director::shared().actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(const Action* action) {
    Director::shared().actionManager().removeAction(const_cast<Action*>(action), this);
}

void Node::stopActionByTag(int tag) {
    Director::shared().actionManager().removeActionByTag(tag, this);
}

Ref<Action> Node::getActionByTag(int tag) const {
    return refTo(Director::shared().actionManager().getActionByTag(tag, const_cast<Node*>(this)));
}

size_t Node::numberOfRunningActions() const {
    return Director::shared().actionManager().numberOfRunningActionsInTarget(this);
}

// The call-back captures a plain pointer, which stays valid because the destructor unschedules
// everything for this node.
void Node::scheduleUpdate(int priority) {
    Director::shared().scheduler().scheduleUpdate(this, priority, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    Director::shared().scheduler().unscheduleUpdate(this);
}

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
    Director::shared().scheduler().schedule(this, key, std::move(callback), interval, repeat,
                                            delay);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay) {
    schedule(key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    Director::shared().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::shared().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllSelectors() {
    Director::shared().scheduler().unscheduleAll(this);
}

// Entering and leaving walk a snapshot of the children. A call may remove this node, move it
// elsewhere, or move the child; so after every call the walk stops when this node's own state
// changed (whatever changed it has entered or left the rest), and the child is settled: its
// running state made to agree with where it now is.
void Node::settle(Node& node) {
    // A node without a parent should not run, so settle() would make a running root exit; here it
    // is called on children only.
    const bool shouldRun = node.parent_ && node.parent_->running_;
    if (node.running_ && !shouldRun)
        node.onExit();
    else if (!node.running_ && shouldRun)
        node.onEnter();
}

void Node::onEnter() {
    // Set before the walk, so that settle() sees a running parent, and so that a child added
    // during the walk is entered by addChild, as the snapshot lacks it.
    running_ = true;
    std::vector<Ref<Node>> copy = children_;
    for (auto& child : copy) {
        if (!running_)
            return;
        if (child->parent_ != this)
            continue;
        // An earlier sibling's onEnter may have removed this child and added it again, in which
        // case it has entered already.
        if (!child->running_)
            child->onEnter();
        settle(*child);
    }
}

// Runs after onEnter has gone through the subtree; children that are not running, or have moved
// away, are skipped.
void Node::onEnterTransitionDidFinish() {
    std::vector<Ref<Node>> copy = children_;
    for (auto& child : copy) {
        if (!running_)
            return;
        if (child->parent_ == this && child->running_)
            child->onEnterTransitionDidFinish();
    }
}

// running_ is still true during this walk; it turns false only in onExit, so a false value here
// means the node has left meanwhile.
void Node::onExitTransitionDidStart() {
    std::vector<Ref<Node>> copy = children_;
    for (auto& child : copy) {
        if (!running_)
            return;
        if (child->parent_ == this && child->running_)
            child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Cleared first, so that settle() treats the children as leaving and a child added meanwhile
    // is not entered. If it is true again during the walk, something re-entered this node and the
    // rest must not be taken out.
    running_ = false;
    std::vector<Ref<Node>> copy = children_;
    for (auto& child : copy) {
        if (running_)
            return;
        if (child->parent_ != this)
            continue;
        if (child->running_)
            child->onExit();
        settle(*child);
    }
}

// Stops actions and timers in the whole subtree, running or not. Removing a child without cleanup
// leaves them registered.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Ref<Node>> copy = children_;
    for (auto& child : copy) {
        if (child->parent_ == this)
            child->cleanup();
    }
}

void Node::visit(Renderer& renderer, const Affine& parentTransform, uint8_t parentOpacity,
                 Color3 parentColor) const {
    // Hides the whole subtree, and returns before pushClip so that pushes and pops stay paired.
    if (!visible_)
        return;
    Affine world = parentTransform * nodeToParentTransform();
    uint8_t opacity = cascadedOpacity(parentOpacity);
    Color3 color = cascadedColor(parentColor);
    if (clipsToBounds_)
        renderer.pushClip(world.applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height)));
    sortChildren();
    // One index runs through both loops: children at z -1, 0 and 2 are drawn as -1, this node, 0,
    // 2. This relies on the sort just done, and on no draw call changing children_, which is
    // walked here without a copy.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) {
        children_[i]->visit(renderer, world, opacity, color);
    }
    draw(renderer, world, opacity, color);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world, opacity, color);
    // Popped after the last child, so the clip covers the node's own drawing and its whole
    // subtree.
    if (clipsToBounds_)
        renderer.popClip();
}

void Node::draw(Renderer&, const Affine&, uint8_t, Color3) const {}

}  // namespace eng
