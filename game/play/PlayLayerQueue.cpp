/*
 * Chooses which characters the pool holds, takes them into the play scene and keeps the
 * eight-place queue filled from them. poolKind is the single source of what belongs in a slot, so
 * prefetchPool loads the same armatures that initHero later creates, as long as the saved choice
 * and _gHeroResetState stay the same in between. initHero ends by calling makeQueue, which asks
 * whatTypeHero for a type and getFreeStuff for an idle character of it. A character's queueIndex
 * ties these steps together: -1 means out of the queue, any other value is its place.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/actors/Hero.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/data/SelectTable.h"
#include "game/play/PlayLayer.h"

namespace {
constexpr int kQueueSize = 8;
constexpr int kPoolDrawOrder = 7;
// getFreeStuff gives up after this many passes: with 33 pooled characters and at most 8 queued
// one is normally free at once, but a character still leaving holds its place for a moment.
constexpr int kFreeStuffPasses = 100;
// The saved choice of characters: the left line offers slots 0..5, the right line 0..6.
constexpr int kMaxLeftSlot = 5;
constexpr int kMaxRightSlot = 6;

// Whether a saved choice of characters names slots the lines offer.
bool choiceInRange(int left, int right) {
    return left >= 0 && left <= kMaxLeftSlot && right >= 0 && right <= kMaxRightSlot;
}

// True once in n draws on average; n must be above 0, since it is the divisor.
bool chance(int n) {
    return eng::random32() % uint32_t(n) == 0;
}
bool coinToss() {
    return (eng::random32() & 1u) != 0;
}
}  // namespace

// Leaving the queue is not enough to be free: a character still running an action, such as its
// exit, would be pulled back into view halfway through it.
bool PlayLayer::isFree(const Hero* hero) {
    return hero && hero->queueIndex == -1 && hero->numberOfRunningActions() == 0;
}

void PlayLayer::parkHero(Hero* hero) {
    hero->setPosition(-1000, -1000);
    hero->queueIndex = -1;
    hero->setScale(1);
    hero->armature->setScale(4);
    hero->armature->setColor({255, 255, 255});
    hero->update(0);
    hero->initHeroState();
}

// Gives the kind and sub-kind for slot i of a line. The right line's rows follow the left line's
// in _gSelWho, hence the kSelWhoRowsPerLine offset. In reset state 2 the rows wrap around, so slot
// 7 of line A takes row 1 and slot 7 of line B takes the right line's row 0.
PlayLayer::PoolKind PlayLayer::poolKind(PoolLine line, int i) const {
    // A saved choice out of range counts as the first slots (initHero puts it right).
    int left = userInfo->enr[kEnrLeftChoice];
    int right = userInfo->enr[kEnrRightChoice];
    if (!choiceInRange(left, right))
        left = right = 0;
    const int a = _gSelWho[left][0], b = _gSelWho[left][1];
    const int c = _gSelWho[kSelWhoRowsPerLine + right][0];
    const int d = _gSelWho[kSelWhoRowsPerLine + right][1];
    switch (line) {
        case PoolLine::A:
            // A reset to every selectable character fills the lines row by row.
            if (_gHeroResetState == 2)
                return {_gSelWho[i % 6][0], _gSelWho[i % 6][1]};
            return {a, b};
        case PoolLine::B:
            if (_gHeroResetState == 2) {
                const int row = kSelWhoRowsPerLine + i % 7;
                return {_gSelWho[row][0], _gSelWho[row][1]};
            }
            return {c, d};
        // With a left choice of {2, 5}, slot 5 becomes {0, 0}; with a right choice of {2, 5} it
        // becomes {1, 0}. If both sides name the same sub-kind, the left one decides.
        case PoolLine::Others:
            // The others are the sub-kinds of kind 2; a chosen one is played by a basic one.
            if (a == 2 && b == i)
                return {0, 0};
            if (c == 2 && d == i)
                return {1, 0};
            return {2, i};
    }
    return {};
}

void PlayLayer::prefetchPool(eng::AssetPrefetch& prefetch) const {
    // A reset replaces every pooled character; otherwise only empty slots are filled.
    const bool replaced = _gHeroResetState != 0;
    auto want = [&](const eng::Ref<Hero>& slot, PoolKind k) {
        if ((replaced || !slot) && k.kind >= 0)
            prefetch.armatureFile(Hero::armatureFile(0, k.kind, k.subKind));
    };
    for (int i = 0; i < GNGameInfo::kLineSize; ++i) {
        want(gameInfo->heroLineA[i], poolKind(PoolLine::A, i));
        want(gameInfo->heroLineB[i], poolKind(PoolLine::B, i));
    }
    for (int i = 0; i < GNGameInfo::kOthersSize; ++i)
        want(gameInfo->heroOthers[i], poolKind(PoolLine::Others, i));
}

// Runs once the scene can take children. The Refs in gameInfo own the characters across scenes,
// while this layer's heroLineA, heroLineB and heroOthers are plain pointers to them and may be
// null where creation failed.
void PlayLayer::initHero() {
    const bool detached = gameInfo->isPoolDetached;

    int left = userInfo->enr[kEnrLeftChoice];
    int right = userInfo->enr[kEnrRightChoice];
    if (!choiceInRange(left, right)) {
        userInfo->enr[kEnrLeftChoice] = userInfo->enr[kEnrRightChoice] = 0;
        userInfo->updateENR();
    }

    // A pooled character comes back into this scene; its restart reference is given back.
    auto adopt = [&](eng::Ref<Hero>& pooled) {
        if (pooled->parent())
            pooled->removeFromParent(true);
        // The pool's own Ref keeps the character alive between parents. The extra reference is
        // released only when the pool was detached; releasing it otherwise would take away a
        // reference that someone still counts on.
        addChild(pooled, kPoolDrawOrder);
        if (detached)
            pooled->release();
    };
    auto make = [&](eng::Ref<Hero>& slot, PoolKind k, bool poolHero) {
        if (k.kind < 0)
            return;
        slot = Hero::create(0, k.kind, k.subKind);
        if (!slot)
            return;
        slot->isPoolHero = poolHero;
        addChild(slot, kPoolDrawOrder);
    };

    for (int i = 0; i < GNGameInfo::kLineSize; ++i) {
        eng::Ref<Hero>& lineA = gameInfo->heroLineA[i];
        if (lineA)
            adopt(lineA);
        else
            make(lineA, poolKind(PoolLine::A, i), true);
        if (lineA)
            parkHero(lineA.get());

        eng::Ref<Hero>& lineB = gameInfo->heroLineB[i];
        if (lineB)
            adopt(lineB);
        else
            make(lineB, poolKind(PoolLine::B, i), true);
        if (lineB)
            parkHero(lineB.get());
        heroLineA[i] = lineA.get();
        heroLineB[i] = lineB.get();
        eng::log("STA Basic %d retainCount : %d %d ", i, lineA ? int(lineA->referenceCount()) : 0,
                 lineB ? int(lineB->referenceCount()) : 0);
    }

    for (int i = 0; i < GNGameInfo::kOthersSize; ++i) {
        eng::Ref<Hero>& other = gameInfo->heroOthers[i];
        if (other) {
            adopt(other);
        } else {
            const PoolKind k = poolKind(PoolLine::Others, i);
            make(other, k, false);
            if (k.kind != 2)
                eng::log("FUSION %d : %d => %d0", 2, i, k.kind);
        }
        if (other)
            parkHero(other.get());
        heroOthers[i] = other.get();
        eng::log("STA Other %d retainCount : %d ", i, other ? int(other->referenceCount()) : 0);
    }
    gameInfo->isPoolDetached = false;

    std::fill(std::begin(queue), std::end(queue), nullptr);
    // Must come after the slots are filled, because poolKind reads it. State 2 steps down to 1,
    // which still makes prefetchPool count every slot as replaced but lets poolKind return to the
    // saved choice; 1 then ends at 0.
    _gHeroResetState = _gHeroResetState == 2 ? 1 : 0;
    makeQueue();
}

// Draws the next type: 0 half the time, otherwise 1, which above 50 points may turn into 2. Once
// sinceTypeTwo reaches 15 that gives 1/2 * 1/3 = 1 in 6, and from 7 up to 15 only 1 in 18, before
// the rules on runs below change the result. lastType and typeRun remember the type drawn here,
// even if getFreeStuff ends up supplying another.
int PlayLayer::whatTypeHero() {
    const int s = score;
    int type = 0;
    if (!chance(2)) {
        type = 1;
        if (s > 50 && chance(3)) {
            if (sinceTypeTwo >= 15)
                type = 2;
            else if (sinceTypeTwo >= 7 && chance(3))
                type = 2;
        }
    }
    // 3 matches no drawable type, so it serves as "nothing drawn yet"; the first draw then counts
    // as its own predecessor.
    if (lastType == 3)
        lastType = type;

    if (lastType != 2 && typeRun <= 1) {
        // Pairs of the same kind come often early in a run.
        if (!chance(3)) {
            if (s <= 49)
                type = lastType;
        } else if (typeRun == 0 && chance(2) && s >= 50 && s <= 99) {
            type = lastType;
        }
    }

    // Breaks up long runs without forbidding them: after four of type 0, half of the draws are
    // turned into type 1 whatever was drawn, and the other half stand.
    if (typeRun > 3 && chance(2)) {
        if (lastType == 0)
            type = 1;
        else if (lastType == 1)
            type = 0;
    }

    typeRun = type == lastType ? typeRun + 1 : 1;
    lastType = type;
    if (type == 2)
        sinceTypeTwo = 0;
    return type;
}

// Returns an idle character, preferably of the given type, or null when every pass fails. All
// passes happen within this one call, so no character becomes free between them; only the random
// picks and the type change.
Hero* PlayLayer::getFreeStuff(int type) {
    for (int pass = 0; pass < kFreeStuffPasses; ++pass) {
        // At 30, 45, 60 and so on, half of the passes first try for a matching character among the
        // others. The lower bound matters because 0 and 15 are multiples of 15 too.
        if ((type == 0 || type == 1) && score >= 30 && score % 15 == 0 && coinToss()) {
            for (int tries = 0; tries < 20; ++tries) {
                Hero* other = heroOthers[eng::random32() % 17];
                if (other && other->kind == type && isFree(other))
                    return other;
            }
        }
        if (type == 0 || type == 1) {
            Hero* const* line = type == 0 ? heroLineA : heroLineB;
            for (int i = 0; i < kQueueSize; ++i) {
                if (isFree(line[i]))
                    return line[i];
            }
        } else {
            for (int tries = 0; tries < 50; ++tries) {
                Hero* other = heroOthers[eng::random32() % 4];
                if (isFree(other))
                    return other;
            }
        }
        eng::log("FreeStuff IS NILL: %d", type);
        // No type 2 while the run is young, even on a retry.
        type = static_cast<int>(eng::random32() % (score <= 50 ? 2u : 3u));
    }
    return nullptr;
}

// Only a newcomer is moved to the centre line; a character already queued keeps its x, and both
// keep their y.
void PlayLayer::placeInQueue(Hero* hero, int place) {
    if (hero->queueIndex == -1)
        hero->setPosition(gameInfo->center.x, hero->positionY());
    hero->queueIndex = place;
    hero->setScale(1);
    hero->armature->setScale(4);
    hero->armature->setColor({255, 255, 255});
    hero->update(0);
}

// Fills the empty places from the front and then places every character again, so those that moved
// up get their new index. Characters 12 and 13 can only turn up while the score is 0: 12 when the
// scene counter is a multiple of 3, including 0, and 13 when it is a positive multiple of 5. At 15
// both qualify and 12 is tried first.
void PlayLayer::makeQueue() {
    const int n = std::max(gameInfo->sceneCounter, 0);
    for (int i = 0; i < kQueueSize; ++i) {
        if (!queue[i]) {
            const int type = whatTypeHero();
            Hero* twelve = heroOthers[12];
            Hero* thirteen = heroOthers[13];
            if (type == 1 && n % 3 == 0 && twelve && twelve->queueIndex == -1 && score == 0 &&
                chance(3)) {
                queue[i] = twelve;
            } else if (n > 0 && n % 5 == 0 && thirteen && thirteen->queueIndex == -1 &&
                       score == 0 && chance(5)) {
                queue[i] = thirteen;
            } else {
                queue[i] = getFreeStuff(type);
                if (queue[i])
                    queue[i]->runHeroAnimation(0, 1);
            }
            // The places behind stay as they are, and the next call starts again at the first
            // place.
            if (!queue[i])
                return;
        }
        // Has to happen before the next place is filled: it sets queueIndex, which is what stops
        // the same character from being picked twice.
        placeInQueue(queue[i], i);
    }
}
