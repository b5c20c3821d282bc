#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Visibility.h"

namespace eng {
namespace {

constexpr float kOverscrollResistance = 0.5f;  // content speed per finger speed past an end
constexpr float kSpringRate = 12;              // 1/s: how fast an overscroll closes
constexpr float kGlideFriction = 4;            // 1/s: how fast a glide slows down
constexpr float kMinGlideSpeed = 10;           // points/s below which a glide stops
constexpr float kGlideWindow = 0.1f;           // s: a finger resting longer releases still
constexpr float kSnapDistance = 0.5f;          // points: a spring this close is done
constexpr float kDefaultOverscrollShare = 0.25f;

}  // namespace

Ref<ScrollView> ScrollView::create(Size viewSize) {
    return createWithInit<ScrollView>(viewSize);
}

bool ScrollView::init(Size viewSize) {
    if (!Layer::init())
        return false;
    container_ = Node::create();
    container_->setAnchorPoint({0, 0});
    addChild(container_);
    // Rows partly scrolled out of the view are cut at its edges.
    setClipsToBounds(true);
    setViewSize(viewSize);
    maxOverscroll_ = viewSize_.height * kDefaultOverscrollShare;
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    setContentSize(size);
    moveTo(clampToRange(contentOffset().y));
}

void ScrollView::setContainerSize(Size size) {
    container_->setContentSize(size);
    moveTo(clampToRange(contentOffset().y));
}

float ScrollView::minOffsetY() const {
    return viewSize_.height - container_->contentSize().height;
}

float ScrollView::maxOffsetY() const {
    return std::max(0.0f, minOffsetY());
}

float ScrollView::clampToRange(float y) const {
    return std::clamp(y, minOffsetY(), maxOffsetY());
}

bool ScrollView::outOfRange() const {
    float y = contentOffset().y;
    return y < minOffsetY() || y > maxOffsetY();
}

void ScrollView::moveTo(float y) {
    container_->setPosition(0, y);
    scrollViewDidScroll();
}

void ScrollView::setContentOffset(Vec2 offset) {
    velocity_ = 0;
    moveTo(clampToRange(offset.y));
}

void ScrollView::setSwallowsTouches(bool swallows) {
    if (swallows == swallows_)
        return;
    swallows_ = swallows;
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    if (dispatcher.hasDelegate(this)) {
        // The dispatcher fixes swallowing at registration.
        dispatcher.removeDelegate(this);
        registerWithTouchDispatcher();
    }
}

void ScrollView::registerWithTouchDispatcher() {
    Director::shared().touchDispatcher().addTargetedDelegate(this, touchPriority(), swallows_);
}

void ScrollView::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    tracking_ = false;
    Layer::onExit();
}

bool ScrollView::touchBegan(Touch* touch) {
    if (tracking_ || !isRunning() || !isVisibleInTree(*this))
        return false;
    Vec2 p = convertToNodeSpace(touch->location());
    if (!Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(p))
        return false;
    tracking_ = true;
    velocity_ = 0;
    sinceLastMove_ = 0;
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (!tracking_)
        return;
    float dy =
        convertToNodeSpace(touch->location()).y - convertToNodeSpace(touch->previousLocation()).y;
    float y = contentOffset().y;
    float lo = minOffsetY(), hi = maxOffsetY();
    // Past an end the content lags behind the finger, and stops at the overscroll limit.
    if ((y <= lo && dy < 0) || (y >= hi && dy > 0))
        dy *= kOverscrollResistance;
    float next = std::clamp(y + dy, lo - maxOverscroll_, hi + maxOverscroll_);
    float sample = (next - y) / std::max(sinceLastMove_, 1.0f / 60);
    velocity_ = (velocity_ + sample) / 2;
    sinceLastMove_ = 0;
    moveTo(next);
}

void ScrollView::touchEnded(Touch*) {
    if (!tracking_)
        return;
    tracking_ = false;
    if (sinceLastMove_ > kGlideWindow || outOfRange())
        velocity_ = 0;
}

void ScrollView::touchCancelled(Touch*) {
    tracking_ = false;
    velocity_ = 0;
}

void ScrollView::update(float dt) {
    if (tracking_) {
        sinceLastMove_ += dt;
        return;
    }
    float y = contentOffset().y;
    if (velocity_ != 0) {
        float next = y + velocity_ * dt;
        velocity_ *= std::exp(-kGlideFriction * dt);
        if (std::fabs(velocity_) < kMinGlideSpeed)
            velocity_ = 0;
        float clamped = clampToRange(next);
        if (clamped != next) {
            // A glide ends at the end of the content instead of running past it.
            next = clamped;
            velocity_ = 0;
        }
        moveTo(next);
        return;
    }
    if (outOfRange()) {
        float target = clampToRange(y);
        float next = y + (target - y) * (1 - std::exp(-kSpringRate * dt));
        if (std::fabs(target - next) < kSnapDistance)
            next = target;
        moveTo(next);
    }
}

}  // namespace eng
