#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/director/Language.h"
#include "engine/director/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

namespace eng {

class Audio;
class Renderer;

// How the design resolution is fitted to the window.
enum class ResolutionPolicy {
    // Stretched to the window in both axes; a design point maps to window pixels by
    // (window width / design width, window height / design height).
    ExactFit,
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The process-wide owner of the running scene, the frame clock and the input.
// Time is the director's: tick(dt) runs the scheduler, then the actions, then drawing; nothing
// reads the wall clock.
class Director {
  public:
    static Director& shared();
    // False once the director has been torn down at exit.
    static bool exists();

    void setWindowSize(Size pixels) { windowSize_ = pixels; }
    Size windowSize() const { return windowSize_; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size designSize() const { return designSize_; }
    // A window pixel (origin top left, y down) to design points (origin bottom left, y up).
    Vec2 convertToDesign(Vec2 windowPixel) const;

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }

    // One frame. Does nothing while the loop is stopped, except for the frame-end tasks.
    void tick(float dt);
    // Calls `hook` at the end of every frame, after its drawing, and on each tick while the loop
    // is stopped. Returns the id that removes it; a hook may remove any hook, itself included.
    int addFrameEndHook(std::function<void()> hook);
    void removeFrameEndHook(int id);
    unsigned frameCount() const { return frames_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // The scene becomes the running one at the start of the next frame; a replaced scene leaves
    // then and is destroyed after that frame.
    void runWithScene(Ref<Scene> scene);
    void replaceScene(Ref<Scene> scene);
    Scene* runningScene() const { return running_.get(); }
    // Cancels the live touches, takes the running scene down (exit and clean-up), and drops
    // the touch delegates and the actions; used at shutdown and between tests. Window size,
    // design size, language, renderer and audio stay as set.
    void purge();

    // Touches in window pixels, by finger id. A finger that begins while the director still
    // holds it down (its end was lost) is cancelled first.
    void handleTouches(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& pixelTouches);
    // The same with the touches already in design points, which reach the touch delegates
    // exactly as given.
    void handleDesignTouches(TouchPhase phase,
                             const std::vector<std::pair<int, Vec2>>& designTouches);
    // Cancels every finger that is down, e.g. when the application loses the screen.
    void cancelAllTouches();
    // A design point to window pixels (origin top left, y down), the inverse of
    // convertToDesign.
    Vec2 convertToWindow(Vec2 designPoint) const;

    void setLanguage(Language language) { language_ = language; }
    Language currentLanguage() const { return language_; }

    // The sound backend the program installed; a silent recording one until then.
    void setAudio(Audio* audio) { audio_ = audio; }
    Audio& audio();

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actionManager_; }
    TouchDispatcher& touchDispatcher() { return touchDispatcher_; }

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

  private:
    Director();
    ~Director();
    void switchToNextScene();
    void runFrameEndHooks();

    Size windowSize_{640, 960};
    Size designSize_{640, 960};
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    unsigned frames_ = 0;
    Ref<Scene> running_;
    Ref<Scene> next_;
    std::vector<Ref<Scene>> retiring_;
    std::vector<std::pair<int, std::function<void()>>> frameEndHooks_;  // empty: removed
    int lastFrameEndHook_ = 0;
    std::map<int, Ref<Touch>> touches_;
    Language language_ = Language::English;
    Renderer* renderer_ = nullptr;
    Audio* audio_ = nullptr;

    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
};

}  // namespace eng
