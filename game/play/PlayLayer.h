#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/AssetPrefetch.h"
#include "engine/base/Object.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Hero.h"
#include "game/actors/HeroScene.h"
#include "game/failevents/Fail6.h"
#include "game/host/PlaySceneNotifications.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;
class PauseLayer;
class PiggyGiveCoin;
class PiggyPannel;
class RankTable;
class Sign;

// The play scene's layer: it hosts the title, the queue, the HUD, the fail cut-scenes and every
// screen shown over the game. One instance exists at a time, published in _gPlayLayer and
// registered as the characters' scene and for the host's notifications.
class PlayLayer : public eng::Layer, public HeroScene, public PlaySceneNotifications {
  public:
    // A scene holding a new play layer.
    static eng::Ref<eng::Scene> scene();
    // A new play layer, published in _gPlayLayer and registered for the notifications; null when
    // creation fails.
    static eng::Ref<PlayLayer> create();
    // Makes `layer` the running play layer: _gPlayLayer, the characters' scene and the receiver
    // of the notifications (null: none).
    static void publish(PlayLayer* layer);

    // What the characters read of the scene.
    bool failing() const override { return isFailing; }
    bool showingIntro() const override { return isIntro; }
    eng::Armature* poseFreezer() const override { return freezer.get(); }
    const std::string& frozenPose() const override { return poseName; }
    // Replaces the running play scene by a new one; the session state carries over and
    // _gIsRestart, set or not by the caller, decides whether the new scene shows the title.
    // With `logsPool` the pooled characters' reference counts are logged as they leave the old
    // scene (the results screen's way home).
    static void restartScene(bool logsPool = false);

    ~PlayLayer() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    // Call-backs that action sequences end with.
    void UnloadSprite(eng::Node* node);
    void UnvisibleSprite(eng::Node* node);
    void PlayEfSound(const std::string& name);
    void MakeTouchable();

    // Touches (a standard multi-touch delegate at priority 0, the layer's default): the began
    // handler makes the decisions; the others only follow the fingers.
    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    void touchesCancelled(const eng::TouchSet& touches) override;
    // The decision type of a tap at design x: 3 left, 4 right, 5 down (the middle band).
    static int directionOfTap(float x, float cx);

    // The queue. initHero fills the pool's empty slots (a new pool is released first).
    void initHero();
    // The character an empty slot of the pool is given (kind -1: none), and the files of those
    // the pool is about to make, read ahead.
    enum class PoolLine { A, B, Others };
    struct PoolKind {
        int kind = -1, subKind = 0;
    };
    PoolKind poolKind(PoolLine line, int i) const;
    // Reads ahead the files of the characters initHero is about to make.
    void prefetchPool(eng::AssetPrefetch& prefetch) const;
    int whatTypeHero();
    Hero* getFreeStuff(int type);
    void makeQueue();
    void frontQueue(int type);
    void initMaker();
    // A pooled character is free when it is not queued and has no running actions.
    static bool isFree(const Hero* hero);

    // Decisions.
    bool checkDecision(int type);
    // Whether a call (Decision) is the right one for the front character `front`; what
    // checkDecision judges by.
    bool isRightDecision(const Hero& front, int type) const;
    void decisionSignAnimation(bool right, Hero* front);
    void scoreAndTimeUpdate();

    // Clocks and the urgent character.
    void updateTimer(float dt);
    void updateWarning(float dt);
    void makeWarning(bool force);
    void ClearWarning();
    void placeWarningSprite();

    // Group motion.
    void initFreezer();
    void initStepMotion(bool flag);
    void decideStepMotion();
    void stepMotionAction();
    void getNextStepMotion(int mode);

    // Intro.
    void decideStartButNoTouchAction();
    void changeIntroType(int value);

    // Background, HUD and title.
    void initBackground();
    void initUI();
    void initMain();
    void hideTitleUI();
    void hideTitleUIDone();
    void startGame();
    void RemakeScoreLabel();
    // The HUD's fade-in and the option panel's slide-out, shared by the title's dismissal and a
    // restart.
    void revealHud(bool refillTimeBar);

    // The fail cut-scene: its choice, armature, music, hand-over and tear-down.
    void initFailEvent();
    // Shows the given event as though the choice had drawn it (tests and pictures use it to
    // reach one event); wrongDirection on entry is the direction the themed scripts are shown.
    void forceFailEvent(int group, int type, int variant);
    // The next fail of this scene shows the given event instead of a drawn one (the desktop
    // script's "failevent").
    void forceNextFailEvent(int group, int type, int variant);
    std::optional<std::array<int, 3>> nextFailEvent;
    void runFailEvent();
    void decideCutSceneSound();
    void failEventSupport();
    void failEventFreeze(const std::string& name);
    // The long supporting scripts of the special events.
    void failEventSupportYanus();
    void failEventSupportFortuneCookie();
    void failEventSupportMario();
    void failEventSupportMIB();
    void failEventSupportDontPush();
    void failEventSupportMap();
    void failEventSupportDaguri();
    void UnloadFail();
    // Closes a lost run: the how-to reminder, the fade-out of the cut-scene, the play time.
    void FinishGame();

    // The continue offer after a lost run, paid for by a rewarded advertisement.
    void wantContinue();
    void initContinueUI();
    void EnableContinueButton();
    // Enables or disables one continue button (0 decline, 1 watch); a disabled one is dimmed.
    void setContinueButtonUsable(int index, bool usable);
    void advertUnansweredOnResume();
    void continueMenuCallBack(eng::Object* sender);
    void ContinueGame();
    // Answers of the host to an advertisement shown for a continue or a boost.
    void advertWatched() override;
    void advertFailed() override;
    // Set when the host is asked to show an advertisement; the first answer clears it.
    bool isAdvertAwaited = false;
    // Between a granted advertisement and the return to the ready state.
    bool isContinuing = false;
    eng::Ref<eng::Sprite> continueBanner;
    eng::Ref<eng::Menu> continueMenu;
    eng::Ref<eng::MenuItem> continueButtons[2];

    // The play menu (the pause button) and the boost offered on the title.
    void initMenu();
    void offerBoost();
    void initBoostMenu();
    void boostMenuCallBack(eng::Object* sender);
    int boostCap = 0;
    int boostHalfCap = 0;
    eng::Node* boostLabels[2] = {};

    // Scene pausing, the pause screen and the back key.
    void pauseResumeChildren(eng::Node* node, bool resume, bool immediate);
    void LazyResumeAction();
    void openPauseScreen();
    void menuCallBack(eng::Object* sender);
    void popScene() override;
    // Writes the pending save, then asks the host to close the game.
    void closeGame();
    // The host sends the application to the background / brings it back.
    void pauseNative() override;
    void resumeNative() override;
    PauseLayer* pauseLayer = nullptr;

    // Door and UFO.
    void underDoorAction(bool closeAfter);
    void UfoBeamAction();

    // Sound set-up and analytics.
    void preloadSound();
    void sendGoogleAnalystics(int code);

    // The reward and ranking service client. It reaches the service only through the host and
    // receives the answers as notifications.
    void DP_login();
    void DP_login(bool ok, const std::string& email, const std::string& nick,
                  const std::string& money) override;
    void DP_loginUserAction();
    void DP_LOGIN_CHECK();
    void DP_logout();
    void DP_GoPost() override;
    void DP_GoPostResult(int nextRequired, int amount, const std::string& money) override;
    void DP_sendScore(int runScore, int weeklyBest);
    void DP_getRanking();
    void DP_ScoreResult(int must, int optional, int resetTime, const std::string& myBest,
                        const std::string& myRank, const std::string& worldBest) override;
    void DP_VersioinCheck();
    void DP_scoreResetAction() override;
    void DP_VersionUp();
    void DP_Install();
    void DP_ErrorHandling(int code) override;
    static int DP_getCCode(const std::string& code);
    void DP_clearRankData();
    void DP_receiveRanking(const std::string& rank, const std::string& rankScore,
                           const std::string& countryCode, const std::string& nick, bool first,
                           bool last) override;
    // Creation's last steps: the piggy-bank panel, and the automatic login when the player has
    // logged in before.
    void initOnlineService();
    // Opens the weekly ranking table over the scene unless one is open; false when none opened.
    bool openRankTable();
    // The coin reward of the piggy bank is playing (the back key and the results screen's home
    // button wait for it).
    bool isCoinRewardRunning() const;
    // Carries the client's delayed checks (login time-out, automatic login), apart from the
    // scene's own actions.
    eng::Node* onlineTimer = nullptr;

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

    // The fail cut-scene on screen and what it created.
    int failVariant = 0;
    int failRunIndex = -1;
    int failRetries = 0;
    eng::Ref<eng::Armature> failArmature;
    eng::Ref<Hero> failHero;
    eng::Ref<Hero> failExtras[2];
    eng::Ref<eng::Sprite> failShadow;
    eng::Ref<eng::Node> failProp;
    eng::Ref<eng::Node> failProps[9];
    eng::Ref<eng::Sprite> failMarks[2];
    eng::Ref<Fail6> failPhysics;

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
    eng::Ref<eng::Sprite> ufoBeam;
    Hero* ufoTarget = nullptr;
    Hero* warningHero = nullptr;

    // Queue-type memory.
    int lastType = 3;
    int typeRun = 0;
    float sinceTypeTwo = 0;

    // The queue, front first, and the pooled characters (also held by the game info).
    Hero* queue[8] = {};
    Hero* heroLineA[8] = {};
    Hero* heroLineB[8] = {};
    Hero* heroOthers[17] = {};
    // The player's own character; its kind is the maker type.
    Hero* maker = nullptr;
    int makerType = 0;

    Sign* signs[2] = {};
    int signCounters[2] = {0, 0};
    eng::Sprite* pushEffects[3] = {};
    int pushEffectAlpha = 150;

    // Background and HUD.
    eng::Sprite* backWall = nullptr;
    eng::Sprite* frontWall = nullptr;
    eng::Sprite* door = nullptr;
    eng::Sprite* doorShadow = nullptr;
    eng::Sprite* diaperIcon = nullptr;
    eng::Sprite* slowIcon = nullptr;
    eng::Sprite* counter = nullptr;
    eng::AtlasLabel* scoreLabel = nullptr;
    eng::AtlasLabel* countdownLabels[4] = {};
    eng::Sprite* signPanel = nullptr;
    eng::Sprite* timeBase = nullptr;
    eng::ProgressBar* timeBar = nullptr;
    eng::Sprite* makerSlowIcon = nullptr;
    eng::Sprite* warningSprite = nullptr;
    eng::Sprite* warningSlowIcon = nullptr;
    eng::ProgressBar* warningBar = nullptr;
    // The options panel and the play menu are built by their own screens; HUD code fades what
    // exists.
    eng::Node* optionPanel = nullptr;
    eng::Node* pauseButton = nullptr;
    eng::Menu* boostMenu = nullptr;
    eng::Node* boostButton = nullptr;
    // The character select screen while it is open (opened from the option panel); null once
    // it is gone.
    eng::WeakRef<eng::Node> selectLayer;

    // Title.
    eng::Sprite* fade = nullptr;
    eng::Sprite* title = nullptr;
    eng::Sprite* startPrompt = nullptr;
    eng::Sprite* howtoSprite = nullptr;

    // Panels of the reward service (built by the online screens); at most one of each. Weak:
    // each reads null once its panel is gone.
    eng::WeakRef<PiggyPannel> piggyPannel;
    eng::WeakRef<PiggyGiveCoin> piggyGiveCoin;
    eng::WeakRef<RankTable> rankTable;
    eng::Node* finishLayer = nullptr;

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
    void parkHero(Hero* hero);
    void placeInQueue(Hero* hero, int place);
    void runRightExit(Hero* front, int type, bool right);
    void playPushEffect(int type, bool right);
    void failAftermath(Hero* front, int type);
    // The choice of the fail event; false when it was thrown away and drawn again.
    bool chooseFailEvent();
    // The memory of shown events: what was just shown counts as most recent.
    void rememberFailEvent();
    void startFailEvent(int entryDirection);
    void removeFailNodes();
    void fillPendingAdvert(int kind);
    // Beat scripts of the general cut-scenes, by event.
    void failBeatDash(Hero* front);
    void failBeatWalkOn(Hero* front, bool looksAround);
    void failBeatSlideIn(Hero* front);
    void failBeatCross(Hero* front);
    void failBeatPuppets(Hero* front);
    void failBeatRunIn(Hero* front);
    void failBeatBeamed(Hero* front);
    void failBeatReturn(Hero* front);
    void risingShadow(float fadeTime);
    void diaperMoment();
    void introRunsOnItsOwn();
    void introStirsTheQueue();
    void restoreFromPendingAdvert();
    void setSubtreePaused(eng::Node* node, bool paused);
    void startResumeCountdown();
    void fadeMusic();
};
