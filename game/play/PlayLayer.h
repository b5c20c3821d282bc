#pragma once

#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// The play scene's layer: it hosts the title, the queue, the HUD, the fail cut-scenes and every
// screen shown over the game. One instance exists at a time, published in _gPlayLayer.
class PlayLayer : public eng::Layer {
  public:
    // A scene holding a new play layer.
    static eng::Ref<eng::Scene> scene();
    // A new play layer, published in _gPlayLayer; null when creation fails.
    static eng::Ref<PlayLayer> create();
    // Replaces the running play scene by a new one; the session state carries over and
    // _gIsRestart, set or not by the caller, decides whether the new scene shows the title.
    static void restartScene();

    ~PlayLayer() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    // Call-backs that action sequences end with.
    void UnloadSprite(eng::Node* node);
    void UnvisibleSprite(eng::Node* node);
    void PlayEfSound(const std::string& name);
    void MakeTouchable();

    // Overlays currently open (results, pause, ranking ...), newest last.
    std::vector<eng::Ref<eng::Object>> overlayList;
    int touchGuard = 3;

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;

    // Run state.
    bool isStarted = false;
    bool isFailing = false;
    bool isPaused = false;
    bool isTitleGone = false;
    bool isTitleLeaving = false;
    bool isHowtoShown = false;

    // What ended the run.
    int failKind = 0;
    int failSubKind = 0;
    int wrongDirection = 0;
    bool isTimeOver = false;

    // Run counters.
    int score = 0;
    int levelCount = 0;
    int formationCount = 0;
    int boostScore = 0;
    bool isBoosted = false;

    // The front character's clock and the maker-type multipliers.
    float timeLeft = 4.25f;
    float timeAllowance = 4.25f;
    int diaperCountdown = 3;
    float timeScale = 1;
    float warningScale = 1;
    float warningTimeLeft = 0;
    float warningTimeFull = 0;
    bool isUfoActive = false;

    // Queue-type memory.
    int lastType = 3;
    int typeRun = 0;
    float sinceTypeTwo = 0;

    int signCounters[2] = {0, 0};
    int pushEffectAlpha = 150;

    // Intro before the first tap.
    bool isIntro = false;
    float introTime = 0;
    int introType = 0;
    eng::Node* introNode = nullptr;

    // The hidden armature whose poses the queue copies, and the name of the pose it last took.
    eng::Ref<eng::Armature> freezer;
    std::string poseName;

    // Queue motion.
    int stepMode = 0;
    int stepPhase = 0;
    int stepRow = -1;
    int stepIndex = 0;
    int stepCount = 0;

  private:
    void resetMembers();
    void restoreFromPendingAdvert();
    void fadeMusic();
};
