/*
 * Runs the frame loop of the engine and holds what passes through it: the running scene, the live
 * touches and the frame-end hooks. A replacement scene waits in next_ until tick swaps it in; tick
 * then advances the scheduler and the actions, draws, lets go of the retired scenes and calls the
 * hooks. Touches come in separately, are matched by finger id to the objects held in touches_ and
 * go on to the dispatcher. After purge there is no scene or live touch, and runWithScene can start
 * again.
 */
#include "engine/director/Director.h"

#include "engine/audio/RecordingAudio.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
// Kept outside the object so that exists can be asked without constructing the director, and after
// its destructor has run.
bool g_directorAlive = false;
}

Director& Director::shared() {
    static Director instance;
    return instance;
}

Director::Director() {
    g_directorAlive = true;
}

bool Director::exists() {
    return g_directorAlive;
}

Director::~Director() {
    purge();
    g_directorAlive = false;
}

Audio& Director::audio() {
    if (audio_)
        return *audio_;
    // Until a program installs its backend, sound is silent but its state is kept.
    static Ref<RecordingAudio> silent = RecordingAudio::create();
    return *silent;
}

void Director::setDesignResolution(Size design, ResolutionPolicy) {
    designSize_ = design;
}

// The y axis is flipped before it is scaled. With a 320x480 window and a 640x960 design, pixel
// (10, 20) gives (20, 920), as (480 - 20) * 2 = 920. A window without width or height scales by 1
// rather than dividing by zero.
Vec2 Director::convertToDesign(Vec2 p) const {
    float sx = windowSize_.width > 0 ? designSize_.width / windowSize_.width : 1;
    float sy = windowSize_.height > 0 ? designSize_.height / windowSize_.height : 1;
    return {p.x * sx, (windowSize_.height - p.y) * sy};
}

Vec2 Director::convertToWindow(Vec2 p) const {
    float sx = designSize_.width > 0 ? windowSize_.width / designSize_.width : 1;
    float sy = designSize_.height > 0 ? windowSize_.height / designSize_.height : 1;
    return {p.x * sx, windowSize_.height - p.y * sy};
}

void Director::runWithScene(Ref<Scene> scene) {
    replaceScene(std::move(scene));
}

void Director::replaceScene(Ref<Scene> scene) {
    // Null is ignored. A second call before the next frame overwrites the waiting scene, which
    // then does not enter.
    if (scene)
        next_ = std::move(scene);
}

// Needs a scene in next_, which tick checks. The old scene completes its exit before the new one
// enters, and is parked in retiring_ so that it outlives the frame's updates and drawing.
void Director::switchToNextScene() {
    Ref<Scene> old = std::move(running_);
    running_ = std::move(next_);
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        retiring_.push_back(std::move(old));
    }
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

int Director::addFrameEndHook(std::function<void()> hook) {
    frameEndHooks_.emplace_back(++lastFrameEndHook_, std::move(hook));
    return lastFrameEndHook_;
}

void Director::removeFrameEndHook(int id) {
    // Only empties the hook: erasing the entry here would shift the indexes under a running
    // runFrameEndHooks, which drops empty entries after its loop.
    for (auto& [hookId, hook] : frameEndHooks_) {
        if (hookId == id)
            hook = nullptr;
    }
}

void Director::runFrameEndHooks() {
    // By index and through a copy: a hook may add or remove hooks.
    for (size_t i = 0; i < frameEndHooks_.size(); ++i) {
        if (std::function<void()> hook = frameEndHooks_[i].second)
            hook();
    }
    std::erase_if(frameEndHooks_, [](const auto& entry) { return !entry.second; });
}

void Director::tick(float dt) {
    if (!animating_) {
        runFrameEndHooks();
        return;
    }
    ++frames_;
    if (next_)
        switchToNextScene();
    scheduler_.update(dt);
    // The scheduler scales dt itself, while the actions get it already scaled: at time scale 2, a
    // dt of 0.1 moves both by 0.2.
    actionManager_.update(dt * scheduler_.timeScale());
    if (renderer_) {
        renderer_->beginFrame();
        if (running_)
            running_->visit(*renderer_, Affine::identity(), 255, Color3::white());
        renderer_->endFrame();
    }
    // Scenes replaced during or before this frame are destroyed now that it is over.
    retiring_.clear();
    runFrameEndHooks();
}

void Director::cancelAllTouches() {
    if (touches_.empty())
        return;
    // The set carries raw pointers, so this local map keeps the touches alive during the dispatch.
    // touches_ is already empty when the delegates hear of it.
    std::map<int, Ref<Touch>> live = std::move(touches_);
    touches_.clear();
    TouchSet set;
    for (auto& [id, touch] : live)
        set.push_back(touch.get());
    touchDispatcher_.touchesCancelled(set);
}

void Director::purge() {
    cancelAllTouches();
    next_.reset();
    if (Ref<Scene> old = std::move(running_)) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    retiring_.clear();
    touchDispatcher_.removeAllDelegates();
    actionManager_.removeAllActions();
    scheduler_.setTimeScale(1);
    animating_ = true;
}

void Director::handleTouches(TouchPhase phase,
                             const std::vector<std::pair<int, Vec2>>& pixelTouches) {
    std::vector<std::pair<int, Vec2>> design;
    design.reserve(pixelTouches.size());
    for (const auto& [id, pixel] : pixelTouches)
        design.emplace_back(id, convertToDesign(pixel));
    handleDesignTouches(phase, design);
}

void Director::handleDesignTouches(TouchPhase phase,
                                   const std::vector<std::pair<int, Vec2>>& designTouches) {
    TouchSet set;
    // Owns the touches until the dispatch is over, since an ended one leaves touches_ before the
    // delegates are called.
    std::vector<Ref<Touch>> keep;
    for (const auto& [id, p] : designTouches) {
        auto it = touches_.find(id);
        if (phase == TouchPhase::Began) {
            if (it != touches_.end()) {
                // The platform lost this finger's end: the old touch is cancelled first.
                Ref<Touch> lost = it->second;
                touches_.erase(it);
                touchDispatcher_.touchesCancelled({lost.get()});
            }
            Ref<Touch> t = makeRef<Touch>(id, p);
            touches_[id] = t;
            keep.push_back(t);
        } else {
            // A finger that is not held, such as one already cancelled, is skipped.
            if (it == touches_.end())
                continue;
            it->second->moveTo(p);
            keep.push_back(it->second);
            if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
                touches_.erase(it);
        }
        set.push_back(keep.back().get());
    }
    if (set.empty())
        return;
    switch (phase) {
        case TouchPhase::Began:
            touchDispatcher_.touchesBegan(set);
            break;
        case TouchPhase::Moved:
            touchDispatcher_.touchesMoved(set);
            break;
        case TouchPhase::Ended:
            touchDispatcher_.touchesEnded(set);
            break;
        case TouchPhase::Cancelled:
            touchDispatcher_.touchesCancelled(set);
            break;
    }
}

}  // namespace eng
