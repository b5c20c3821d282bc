/*
 * Judges one player decision against the character at the head of the queue and plays out the
 * result. checkDecision settles right or wrong first, while the clock and score still hold their
 * old values, then starts sounds, signs, the exit and the push effects. A right decision goes on
 * to scoreAndTimeUpdate, which raises the score and refills a clock that shrinks from step to step
 * until diaperMoment widens it again. A wrong one goes to failAftermath, which blocks pausing at
 * once and starts the fail event half a second later.
 */
#include <algorithm>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/actors/GNAnimation.h"
#include "game/actors/Hero.h"
#include "game/actors/Sign.h"
#include "game/data/Globals.h"
#include "game/data/SavedRanges.h"
#include "game/play/PlayLayer.h"

namespace {
// True on average once in n draws. n must be above zero, because it is the divisor.
bool chance(int n) {
    return eng::random32() % uint32_t(n) == 0;
}

// How many whole times `part` goes into `n`: the remainder is dropped on purpose.
int wholeTimes(int n, int part) {
    return n / part;
}

// The offset is relative to where the character stands. A right exit travels further than a wrong
// one, which stops short: 500 against 250 sideways, 500 against 150 down.
eng::Vec2 exitMove(int type, bool right) {
    switch (type) {
        case kDecisionLeft:
            return {right ? -500.0f : -250.0f, 0};
        case kDecisionRight:
            return {right ? 500.0f : 250.0f, 0};
        default:
            return {0, right ? -500.0f : -150.0f};
    }
}

std::string fartName() {
    char name[32];
    std::snprintf(name, sizeof name, "EffectFart%d.mp3", int(eng::random32() % 4));
    return name;
}
}  // namespace

bool PlayLayer::isRightDecision(const Hero& front, int type) const {
    // This character has no wrong door while its clock runs. The warning hero has a clock of its
    // own, so timeLeft says nothing about it.
    if (front.kind == kWomanKind && front.subKind == kAnyDoorSubKind)
        return &front == warningHero ? warningTimeLeft > 0 : timeLeft > 0;
    return isOwnDoor(front.kind, type);
}

bool PlayLayer::checkDecision(int type) {
    Hero* f = queue[0];
    // An empty head of the queue counts as no mistake: nothing is scored and no failure starts.
    if (!f)
        return true;
    // Must be read before scoreAndTimeUpdate refills timeLeft and before warningHero is cleared,
    // since the answer depends on both.
    const bool right = isRightDecision(*f, type);
    // A right time-out can only be the any-door character: it goes through its own door rather
    // than staying on the doorstep.
    const int exitType = right && type == kDecisionTimeOut ? kDecisionRight : type;

    // Runs ahead of the scoring, so the signs test the score as it was before this decision.
    decisionSignAnimation(right, f);

    if (right) {
        if (exitType == kDecisionLeft || exitType == kDecisionRight) {
            PlayEfSound("EffectMove.mp3");
            PlayEfSound("EffectJump.mp3");
        } else if (exitType == kDecisionDown) {
            PlayEfSound("EffectMove.mp3");
            PlayEfSound("EffectWrongDown.mp3");
            PlayEfSound("EffectImpact.mp3");
        }
    } else if (type == kDecisionLeft || type == kDecisionRight) {
        PlayEfSound("EffectWrongMove.mp3");
    } else if (type == kDecisionDown) {
        PlayEfSound("EffectMove.mp3");
        PlayEfSound("EffectWrongDown1.mp3");
        PlayEfSound("EffectImpact.mp3");
    }

    // The wrong direction counts from the left door: 0 left, 1 right, 2 down.
    if (!right && type != kDecisionTimeOut)
        wrongDirection = type - kDecisionLeft;

    // Only a wrong time-out skips this block: the character stays where it is and failAftermath
    // animates it there.
    if (exitType != kDecisionTimeOut) {
        runRightExit(f, exitType, right);
        f->queueIndex = -1;
        f->setScale(1);
        f->armature->setScale(4);
        f->armature->setColor({255, 255, 255});
        f->update(0);
    }

    playPushEffect(type, right);
    // The effects fade by one step per point: a base of 150 at score 40 gives 110, and from score
    // 150 on they are invisible. The floor of zero keeps the cast to uint8_t from wrapping.
    const int alpha = std::max(pushEffectAlpha - score, 0);
    for (eng::Sprite* effect : pushEffects) {
        if (effect)
            effect->setOpacity(static_cast<uint8_t>(alpha));
    }

    if (right) {
        // Started after runRightExit, whose stopAllActions would otherwise cancel it. The 0.3
        // second delay outlasts the 0.2 second exit move. The action belongs to the hero, so its
        // callback holds the hero weakly instead of keeping it alive.
        eng::WeakRef<Hero> leaving(f);
        f->run(eng::act::sequence(eng::act::delay(0.3f), eng::act::call([leaving] {
                                      if (eng::Ref<Hero> hero = leaving.lock())
                                          hero->VisibleTest();
                                  })));
        // The warning ends with its hero, and a beam still active for it is stopped and hidden
        // along with it.
        if (f == warningHero) {
            warningHero = nullptr;
            if (isUfoActive && ufoBeam) {
                ufoBeam->stopAllActions();
                ufoBeam->setVisible(false);
                isUfoActive = false;
            }
        }
        scoreAndTimeUpdate();
        if (maker)
            maker->runHeroAnimation(exitType, 0);
        if (exitType == kDecisionDown)
            underDoorAction(true);
        return true;
    }

    failAftermath(f, type);
    return false;
}

// Serves wrong exits as well: the flag picks both the distance and the duration, 0.2 seconds when
// right and a slower 0.5 when wrong. Earlier actions are stopped first so that they cannot pull
// against the move.
void PlayLayer::runRightExit(Hero* front, int type, bool right) {
    front->stopAllActions();
    front->runHeroAnimation(type, 1);
    const float duration = right ? 0.2f : 0.5f;
    front->run(eng::act::easeSineIn(eng::act::moveBy(duration, exitMove(type, right))));
}

void PlayLayer::playPushEffect(int type, bool right) {
    static const char* const kNames[3] = {"CEF-PushLeft", "CEF-PushRight", "CEF-PushDown"};
    const int e = type == kDecisionRight ? 1 : type == kDecisionDown ? 2 : 0;
    eng::Sprite* effect = pushEffects[e];
    if (!effect || !animation)
        return;
    effect->stopAllActions();
    if (eng::Ref<eng::Animate> animate = animation->getAnimate(kNames[e], 1))
        effect->run(animate);
    if (e != 2)
        return;
    if (right) {
        // Stopping the previous run may have left the sprite at any size, so the scale is set
        // again before it shrinks to nothing and springs back to 4.
        effect->setScale(4);
        effect->run(eng::act::sequence(eng::act::easeSineInOut(eng::act::scaleTo(0.2f, 0)),
                                       eng::act::easeSineInOut(eng::act::scaleTo(0.1f, 4))));
    } else {
        effect->run(eng::act::easeSineInOut(eng::act::scaleTo(0.2f, 0)));
    }
}

// Only a time-out has the extra animations and sounds; a wrong door has already had its exit and
// sounds from checkDecision.
void PlayLayer::failAftermath(Hero* front, int type) {
    if (maker)
        maker->runHeroAnimation(type, 0);
    if (type == kDecisionDown)
        underDoorAction(false);
    if (type == kDecisionTimeOut) {
        front->currentAnim = -1;
        front->runHeroAnimation(2, 0);
        if (maker)
            maker->runHeroAnimation(6, 0);
        // The file name is drawn when the sound is scheduled and copied into the callback, so it
        // outlives this call.
        auto fartAfter = [this](float delay) {
            const std::string name = fartName();
            run(eng::act::sequence(eng::act::delay(delay),
                                   eng::act::call([this, name] { PlayEfSound(name); })));
        };
        fartAfter(0.3f);
        // The second sound comes one time in three and the third only after the second, so one
        // time in nine.
        if (chance(3)) {
            fartAfter(0.85f);
            if (chance(3))
                fartAfter(1.2f);
        }
        if (maker && makerType == 1)
            maker->runHeroAnimation(6, 0);
    }
    PlayEfSound("EffectMusicEnd.mp3");
    // Set before the delay, because menuCallBack, popScene and pauseNative test it and must not
    // open the pause screen in the half second before the fail event.
    isFailing = true;
    failKind = front->kind;
    failSubKind = front->subKind;
    run(eng::act::sequence(eng::act::delay(0.5f), eng::act::call([this] { initFailEvent(); })));
}

// Both counters grow with each decision, even for a creature, which has no sign. The kind of the
// character is the index of its sign and counter.
void PlayLayer::decisionSignAnimation(bool right, Hero* front) {
    const int s = score;
    signCounters[0] += 1;
    signCounters[1] += 1;
    if (!front || front->kind == kCreatureKind)
        return;
    const int k = front->kind;
    Sign* sign = signs[k];
    int reaction = 0;
    if (right) {
        // After a reaction the sign rests until its counter is back at 30, but a wrong decision
        // may set it off earlier.
        if (signCounters[k] < 30)
            return;
        // The draws are chained, so a later reaction is reached only when the earlier ones fail.
        // At a score of 20 the first has 1/3 + 2/3 * 1/10 = 40 per cent.
        if ((s % 10 == 0 && chance(3)) || chance(10))
            reaction = 1;
        else if ((s % 20 == 0 && chance(5)) || chance(20))
            reaction = 2;
        else if (s % 30 == 0 && chance(5))
            reaction = 3;
    } else {
        if (chance(6))
            reaction = 4;
        else if (chance(10))
            reaction = 5;
    }
    if (reaction == 0)
        return;
    if (sign)
        sign->runSignAnimation(reaction, 0);
    // The rest period starts over only when a reaction was drawn, even if the sign itself is
    // absent.
    signCounters[k] = 0;
}

void PlayLayer::scoreAndTimeUpdate() {
    // The score stops at the most a save or a ranking keeps, so it can never overflow.
    if (score < SavedRanges::kMaxScore)
        score += 1;
    levelCount += 1;
    stepCount += 1;
    if (scoreLabel) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", score);
        scoreLabel->setString(text);
    }

    // The clock is filled before the allowance shrinks, so the cut of 0.03 is first felt at the
    // next refill.
    timeLeft = timeAllowance;
    // A next character in animation 1 gets 70 per cent of the time: an allowance of 2 gives 1.4.
    // The score tested here is already the raised one.
    if (queue[1] && score > 2 && queue[1]->currentAnim == 1)
        timeLeft = timeAllowance * 0.7f;
    timeAllowance -= 0.03f;

    // With a timeScale of 1 the floor is 1.25. Each right decision there drops the allowance to
    // 1.22, takes one from the countdown and restores 1.25, until the countdown runs out and the
    // allowance is widened instead.
    if (timeAllowance < timeScale * 1.25f) {
        diaperCountdown -= 1;
        if (diaperCountdown > 0)
            timeAllowance = timeScale * 1.25f;
        else
            diaperMoment();
    }
    if (timeAllowance > timeScale * 4.25f)
        timeAllowance = timeScale * 4.25f;
}

void PlayLayer::diaperMoment() {
    // At levelCount 250 the countdown is 8 and, with a timeScale of 1, the allowance is max(4.25 -
    // 2, 2.8) = 2.8. Below 30 the countdown is 0, so the next arrival at the floor widens the
    // allowance at once.
    diaperCountdown = std::min(wholeTimes(levelCount, 30), 10);
    timeAllowance = std::max(4.25f - float(wholeTimes(levelCount, 100)), timeScale * 2.8f);
    PlayEfSound("Diaper.mp3");
    auto fartAfter = [this](float delay) {
        run(eng::act::sequence(eng::act::delay(delay),
                               eng::act::call([this] { PlayEfSound("EffectFart3.mp3"); })));
    };
    if (chance(4))
        fartAfter(0.05f);
    if (chance(5))
        fartAfter(0.3f);
    using namespace eng::act;
    if (diaperIcon) {
        diaperIcon->setOpacity(145);
        diaperIcon->run(spawn(sequence(scaleTo(0.15f, 2.2f), scaleTo(0.15f, 1.8f),
                                       scaleTo(0.15f, 2), delay(0.25f), fadeTo(0.1f, 0)),
                              blink(0.6f, 3)));
    }
    if (slowIcon) {
        slowIcon->setOpacity(200);
        slowIcon->run(sequence(blink(0.6f, 3), fadeTo(0.15f, 0)));
    }
}
