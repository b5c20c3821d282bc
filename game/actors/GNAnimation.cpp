/*
 * Turns a property list of animations into frames, delays and first-frame names that can be looked
 * up by name. init walks the entries, and loadEntry puts an entry's sheet into the shared
 * sprite-frame cache before addAnimation looks its frames up there, so that order must stay. A
 * list such as "1-3;0.1" is split into elements, the last being the delay and the others naming
 * frames. Finished animations live in the engine's shared cache, while the recorded delays stay
 * here, so getAnimate can change a stored animation's speed and still know its original delay.
 */
#include "game/actors/GNAnimation.h"

#include <cmath>
#include <cstdlib>

#include "engine/action/Actions.h"
#include "engine/anim/AnimationCache.h"
#include "engine/anim/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/data/Plist.h"

GNAnimation* GNAnimation::animation = nullptr;

GNAnimation* GNAnimation::sharedAnimation() {
    if (!animation) {
        // The catalogue lives for the whole process: its reference is never given back.
        eng::Ref<GNAnimation> made = create();
        // The extra reference keeps the object alive once made goes out of scope, since animation
        // is a plain pointer. If create gave null, the pointer stays null and the next call tries
        // again.
        if (made) {
            made->retain();
            animation = made.get();
        }
    }
    return animation;
}

eng::Ref<GNAnimation> GNAnimation::create(const std::string& file) {
    return eng::createWithInit<GNAnimation>(file);
}

// Succeeds even when the file cannot be read: catalogue_ then keeps its empty dictionary, nothing
// is loaded, and callers get an object whose own tables are empty.
bool GNAnimation::init(const std::string& file) {
    eng::PlistReadResult read = eng::readPlistFile(file);
    if (read.value && read.value->isDict()) {
        catalogue_ = std::move(*read.value);
    } else {
        // Without the catalogue every lookup fails with its own log line.
        eng::log("Animation catalogue %s cannot be read: %s", file.c_str(),
                 read.value ? "not a dictionary" : read.error.c_str());
    }
    if (const eng::ValueDict* entries = catalogue_.get("Animation").getIfDict()) {
        for (const eng::ValueDict::Entry& e : *entries)
            loadEntry(e.value);
    }
    return true;
}

void GNAnimation::loadEntry(const eng::Value& entry) {
    std::string sheetName = entry.getString("SheetName", "");
    std::string imageName = entry.getString("ImageName", "");
    const eng::Value& info = entry.get("AniInfo");
    std::string groupName = info.getString("Name", "");
    const eng::ValueDict* data = info.get("Data").getIfDict();

    // A sheet named by several entries is loaded for the first of them. It is recorded once its
    // batch node exists, so after a failed creation a later entry naming the same sheet tries
    // again.
    if (!sheetName.empty() && sheets_.find(sheetName) == sheets_.end()) {
        eng::SpriteFrameCache::shared().addSpriteFramesWithFile(sheetName + ".plist");
        eng::Ref<eng::SpriteBatch> batch = eng::SpriteBatch::create(sheetName + ".png", 21);
        if (batch) {
            if (batch->texture())
                batch->texture()->setAliasTexParameters();
            lastBatchNode_ = batch;
            sheets_[sheetName] = batch;
        }
    }
    if (!data)
        return;
    // The registered name joins group and key: group "A" with key "1" becomes "A-1", which is what
    // callers must pass to the lookups.
    for (const eng::ValueDict::Entry& e : *data) {
        addAnimation(groupName + "-" + e.key, imageName, e.value.asString(""));
    }
}

// With imageName "door" and list "1-3;0.1", the frames are door_1.png to door_3.png, the delay is
// 0.1 and the first-frame name is "door_1.png".
void GNAnimation::addAnimation(const std::string& name, const std::string& imageName,
                               const std::string& list) {
    std::vector<std::string> elements = componentsSeparatedByCharactersInSet(list, ";");
    std::vector<eng::Ref<eng::SpriteFrame>> frames = getAniFrame(elements, imageName);
    float delay = elements.empty() ? 0.0f : std::strtof(elements.back().c_str(), nullptr);
    // An empty list has already taken 0 as its delay, so it does not enter this branch, where
    // back() needs an element.
    if (!std::isfinite(delay) || delay < 0) {
        // An endless frame time would stall every sequence that plays it.
        eng::log("Animation %s has a bad delay [%s]; 0 is used", name.c_str(),
                 elements.back().c_str());
        delay = 0;
    }
    eng::log("Animation : %s Frames : %d , delay : %f", name.c_str(),
             static_cast<int>(frames.size()), delay);
    if (!elements.empty())
        firstFrames_[name] = imageName + "_" + elements.front() + ".png";
    // Kept apart from the cached animation because getAnimate overwrites the delay stored there.
    delays_[name] = delay;
    eng::AnimationCache::shared().addAnimation(eng::Animation::create(std::move(frames), delay),
                                               name);
    eng::log("ANIMATION NAME : %s", name.c_str());
}

namespace {

// A whole number of at most GNAnimation::kMaxNumberDigits digits, optionally signed.
bool parseBoundedNumber(std::string_view text, long long& out) {
    size_t start = (!text.empty() && (text[0] == '+')) ? 1 : 0;
    std::string_view digits = text.substr(start);
    // Fifteen digits stay far below the limit of long long, so neither the sum below nor the
    // caller's range arithmetic can overflow.
    if (digits.empty() || digits.size() > GNAnimation::kMaxNumberDigits)
        return false;
    long long value = 0;
    for (char c : digits) {
        // A minus sign is refused here too, so "1--3", split at its first dash, fails on "-3". The
        // output is written only when the whole text is accepted.
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace

// Given "3;;5-7;0.1" and ";", the result is 3, 5, 6, 7, 0.1, in the order of the text.
std::vector<std::string> GNAnimation::componentsSeparatedByCharactersInSet(
    std::string_view text, std::string_view delimiters) {
    if (text.size() > kMaxListLength) {
        eng::log("Animation frame list longer than %zu characters is cut", kMaxListLength);
        text = text.substr(0, kMaxListLength);
    }
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        if (delimiters.find(text[i]) != std::string_view::npos) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && delimiters.find(text[end]) == std::string_view::npos)
            ++end;
        std::string_view token = text.substr(i, end - i);
        // Moves past the token before it is examined, so that each continue below goes on to the
        // next token instead of meeting this one again.
        i = end;

        size_t dash = token.find('-');
        // A token without a dash is kept as written, so "01" keeps its zero, while "01-03" is
        // rebuilt from numbers as 1, 2, 3.
        if (dash == std::string_view::npos) {
            out.emplace_back(token);
            continue;
        }
        long long from = 0, to = 0;
        if (!parseBoundedNumber(token.substr(0, dash), from) ||
            !parseBoundedNumber(token.substr(dash + 1), to)) {
            eng::log("Animation frame range is malformed [%.*s]", static_cast<int>(token.size()),
                     token.data());
            continue;
        }
        // For "1-5000" the end becomes 1 + 1024 - 1 = 1024. A reversed range such as "5-3" is not
        // cut, and the loop below adds nothing for it.
        if (to - from + 1 > kMaxRangeFrames) {
            eng::log("Animation frame range [%.*s] is cut to %lld frames",
                     static_cast<int>(token.size()), token.data(), kMaxRangeFrames);
            to = from + kMaxRangeFrames - 1;
        }
        for (long long n = from; n <= to; ++n)
            out.push_back(std::to_string(n));
    }
    return out;
}

std::vector<eng::Ref<eng::SpriteFrame>> GNAnimation::getAniFrame(
    const std::vector<std::string>& elements, const std::string& prefix) {
    std::vector<eng::Ref<eng::SpriteFrame>> frames;
    if (elements.empty())
        return frames;
    // Stops one short of the end to leave out the delay. A missing frame shortens the animation,
    // as no placeholder takes its position.
    for (size_t i = 0; i + 1 < elements.size(); ++i) {
        std::string name = prefix + "_" + elements[i] + ".png";
        if (eng::SpriteFrame* frame = eng::SpriteFrameCache::shared().spriteFrameByName(name)) {
            frames.emplace_back(frame);
        } else {
            eng::log("Frame is nil [%s]", name.c_str());
        }
    }
    return frames;
}

eng::Animation* GNAnimation::getAnimation(const std::string& name) const {
    return eng::AnimationCache::shared().animationByName(name);
}

// Gives the delay from the catalogue, whatever factor getAnimate has since applied, and 0 for an
// unknown name.
float GNAnimation::getAnimationDelay(const std::string& name) const {
    auto it = delays_.find(name);
    return it == delays_.end() ? 0.0f : it->second;
}

std::optional<std::string> GNAnimation::getFirstFrame(const std::string& name) const {
    auto it = firstFrames_.find(name);
    if (it == firstFrames_.end())
        return std::nullopt;
    return it->second;
}

eng::Ref<eng::Animate> GNAnimation::getAnimate(const std::string& name, float factor) {
    eng::Animation* anim = getAnimation(name);
    if (!anim) {
        eng::log("animation is nil %p", static_cast<void*>(anim));
        return nullptr;
    }
    // Scaling starts from the recorded delay, so factors do not build up: with 0.1 recorded,
    // factor 2 sets 0.2 and a following factor 0.5 sets 0.05, not 0.1.
    if (factor != 1.0f)
        anim->setDelayPerUnit(factor * getAnimationDelay(name));
    return eng::Animate::create(anim);
}

eng::Ref<eng::Sprite> GNAnimation::spriteFromCache(const std::string& frameName) const {
    return eng::Sprite::createWithSpriteFrameName(frameName);
}

eng::Ref<eng::Sprite> GNAnimation::spriteFromAnimation(const std::string& name) const {
    std::optional<std::string> first = getFirstFrame(name);
    if (!first)
        return nullptr;
    return spriteFromCache(*first);
}

eng::Ref<eng::Action> GNAnimation::getAnimateSeq(const std::string& name, int opacity, float scaleX,
                                                 float scaleY, float factor, float fadeTime,
                                                 float tailTime) {
    eng::Ref<eng::Animate> animate = getAnimate(name, factor);
    if (!animate)
        return nullptr;
    // Centres the tail on the end of the animation: a duration of 1.0 with a tail of 0.4 waits
    // 0.8, and the tail runs until 1.2. When the animation is too short for that, as 0.1 with a
    // tail of 0.4, the wait is the tail time itself.
    float wait = animate->duration() - tailTime * 0.5f;
    if (wait <= 0)
        wait = tailTime;
    namespace act = eng::act;
    return act::spawn(
        act::spawn(act::fadeTo(fadeTime, opacity), animate),
        act::sequence(act::delay(wait), act::spawn(act::scaleTo(tailTime, scaleX, scaleY),
                                                   act::fadeTo(tailTime, 0))));
}

eng::SpriteBatch* GNAnimation::getBatchNode() {
    if (!lastBatchNode_)
        return nullptr;
    // The same node is handed out until another sheet is loaded, so asking again takes it away
    // from its current parent and drops the sprites placed in it. The reference stays here;
    // callers get a plain pointer.
    lastBatchNode_->removeFromParent(true);
    lastBatchNode_->removeAllChildren(true);
    return lastBatchNode_.get();
}
