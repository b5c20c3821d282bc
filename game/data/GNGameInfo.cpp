/*
 * Creates the session singleton and manages the ownership of the pooled characters between play
 * scenes. detachHeroPool takes one extra reference for each filled slot and sets isPoolDetached;
 * releaseHeroPool reads that flag to know whether the extra references exist. The flag and the
 * references must therefore change together.
 */
#include "game/data/GNGameInfo.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "game/actors/Hero.h"
#include "game/data/Globals.h"

GNGameInfo* GNGameInfo::_gameInfo = nullptr;

// When creation fails the pointer stays null, so this returns null and the next call tries again.
GNGameInfo* GNGameInfo::sharedGameInfo() {
    if (!_gameInfo) {
        // The singleton lives for the whole process: its reference is never given back.
        eng::Ref<GNGameInfo> info = create();
        if (info) {
            info->retain();
            _gameInfo = info.get();
        }
    }
    return _gameInfo;
}

eng::Ref<GNGameInfo> GNGameInfo::create() {
    return eng::createWithInit<GNGameInfo>();
}

GNGameInfo::~GNGameInfo() {
    eng::log("Terminate");
}

bool GNGameInfo::init() {
    eng::Director& director = eng::Director::shared();
    eng::Size window = director.windowSize();
    // A window 1280 wide gives a scaleX of 2; the two axes are scaled independently.
    scaleX = window.width / 640.0f;
    scaleY = window.height / 960.0f;
    designWidth = 640;
    designHeight = 960;
    center = {320, 480};

    eng::Language language = director.currentLanguage();
    _gGameLanguage = static_cast<int>(language);
    _gIsKorea = language == eng::Language::Korean;

    sceneCounter = -1;
    isPlayTimeHeld = false;
    resultsCounter = 0;
    // The array has no initial values of its own, so every cell must be filled here before it is
    // read.
    for (auto& group : failRecency) {
        for (auto& type : group) {
            for (int& cell : type)
                cell = 10;
        }
    }
    event310Shown = false;
    event015Count = 0;
    return true;
}

// The argument is ignored; the call only sets the hold on the play time.
void GNGameInfo::initVariable(bool) {
    isPlayTimeHeld = true;
}

namespace {
template <class F>
void forEachPoolSlot(GNGameInfo& info, F f) {
    for (auto& hero : info.heroLineA)
        f(hero);
    for (auto& hero : info.heroLineB)
        f(hero);
    for (auto& hero : info.heroOthers)
        f(hero);
}

// A node and everything under it run again (the pause flag stays with a node that changes scene).
void resumeSubtree(eng::Node* node) {
    node->resume();
    for (const eng::Ref<eng::Node>& child : node->children())
        resumeSubtree(child.get());
}
}  // namespace

// A second call before the pool is released does nothing; otherwise each character would gain
// another reference that releaseHeroPool, which gives back one, would leave behind.
void GNGameInfo::detachHeroPool(PoolLog log) {
    if (isPoolDetached)
        return;
    auto detach = [](eng::Ref<Hero>& hero) {
        if (!hero)
            return 0;
        hero->retain();
        hero->removeFromParent(true);
        // Characters leaving a paused scene (the pause screen's home and restart) run in the next.
        resumeSubtree(hero.get());
        return int(hero->referenceCount());
    };
    for (int i = 0; i < kLineSize; ++i) {
        // The calls stand outside the log statement so that the characters are detached in Quiet
        // mode too. An empty slot counts as 0.
        const int a = detach(heroLineA[i]);
        const int b = detach(heroLineB[i]);
        if (log == PoolLog::Counts)
            eng::log("Fin BASIC %d retainCount : %d %d ", i, a, b);
    }
    for (int i = 0; i < kOthersSize; ++i) {
        const int count = detach(heroOthers[i]);
        if (log == PoolLog::Counts)
            eng::log("Fin OTHER %d retainCount : %d  ", i, count);
    }
    isPoolDetached = true;
}

void GNGameInfo::releaseHeroPool() {
    const bool detached = isPoolDetached;
    forEachPoolSlot(*this, [detached](eng::Ref<Hero>& hero) {
        if (!hero)
            return;
        hero->removeFromParent(true);
        // Only a detached pool holds the extra reference; releasing without it would take away one
        // that belongs to another owner. The slot's own reference keeps the character alive until
        // the reset below.
        if (detached)
            hero->release();
        hero.reset();
    });
    // Cleared so that characters pooled later are not released once too often.
    isPoolDetached = false;
}
