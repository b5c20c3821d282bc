// The animation part of the ExportJson reader: movements, their tracks and keys, in every data
// version.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/armature/ExportJsonParts.h"
#include "engine/base/Log.h"

namespace eng::exportjson {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Frame counts and lengths beyond this are damage (a day of animation at 60 frames a second).
constexpr int kMaxFrames = 5'184'000;

template <class Value>
uint8_t colorChannel(const Fields<Value>& f, std::string_view key, uint8_t fallback) {
    double v = f.number(key, fallback);
    return uint8_t(std::clamp(v, 0.0, 255.0));
}

// A colour object {"a", "r", "g", "b"}, or an older one-element array holding it.
template <class Value>
std::optional<Color4> readColor(const Fields<Value>& f) {
    const Value* v = f.find("color");
    if (!v)
        return std::nullopt;
    JsonPath at(f.path(), "color");
    const Value object = v->isArray() && v->size() == 1 ? v->front() : *v;
    if (!object.isObject()) {
        f.report().problem(at, std::string("expected a colour object, found ") + v->typeName());
        return std::nullopt;
    }
    Fields<Value> c(object, at, f.report());
    Color4 color;
    color.r = colorChannel(c, "r", color.r);
    color.g = colorChannel(c, "g", color.g);
    color.b = colorChannel(c, "b", color.b);
    color.a = colorChannel(c, "a", color.a);
    return color;
}

template <class Value>
std::vector<float> readEasingParams(const Fields<Value>& f) {
    std::vector<float> out;
    const Value* list = f.array("twEP");
    if (!list)
        return out;
    JsonPath at(f.path(), "twEP");
    size_t i = 0;
    for (const Value& item : *list) {
        double v = 0;
        if (!readNumber(item, JsonPath(at, i++), f.report(), v))
            return {};  // a curve with a hole in it is no curve: play the segment linearly
        out.push_back(float(v));
    }
    return out;
}

template <class Value>
int frameCount(const Fields<Value>& f, std::string_view key, int fallback) {
    int v = f.integer(key, fallback);
    if (v < 0 || v > kMaxFrames) {
        f.report().problem(JsonPath(f.path(), key),
                           format("frame count %d is out of range; using %d", v, fallback));
        return fallback;
    }
    return v;
}

template <class Value>
FrameData readFrame(const Fields<Value>& f, double version, const ReadContext& cx,
                    const std::string& boneName) {
    FrameData k;
    // Older data gives each key a length instead of a position; the caller places them.
    if (version >= 0.3)
        k.frameIndex = frameCount(f, "fi", k.frameIndex);
    k.displayIndex = std::max(f.integer("dI", k.displayIndex), -1);
    k.values = readValues(f, cx.contentScale, boneName);
    k.z = f.integer("z", k.z);
    k.tweenEasing = f.integer("twE", k.tweenEasing);
    k.easingParams = readEasingParams(f);
    k.tween = f.boolean("tweenFrame", k.tween);
    if (version >= 1.1)
        k.color = readColor(f);
    k.event = f.string("evt");
    k.blendSrc = f.integer("bd_src", k.blendSrc);
    k.blendDst = f.integer("bd_dst", k.blendDst);
    return k;
}

// Data older than 1.0 stored each angle wrapped into (-pi, pi]. Walking back from the last key,
// an earlier key is moved by whole turns until it is within half a turn of the key after it, so
// every segment turns the short way.
void unwrapAngles(std::vector<FrameData>& frames) {
    auto unwrap = [](float& earlier, float later) {
        double d = double(earlier) - later;
        if (std::fabs(d) > std::numbers::pi)
            earlier = float(earlier - kTwoPi * std::round(d / kTwoPi));
    };
    for (size_t i = frames.size(); i-- > 1;) {
        unwrap(frames[i - 1].values.skewX, frames[i].values.skewX);
        unwrap(frames[i - 1].values.skewY, frames[i].values.skewY);
    }
}

template <class Value>
MovementBoneData readTrack(const Value& entry, const JsonPath& at, double version,
                           ReadContext& cx) {
    MovementBoneData track;
    Fields<Value> f(entry, at, cx.report);
    track.name = f.string("name");
    double delay = f.number("dl", track.delay);
    track.delay = float(delay - std::floor(delay));
    const Value* list = f.array("frame_data");
    if (!list)
        return track;
    JsonPath listAt(at, "frame_data");
    track.frames.reserve(list->size());
    int position = 0;  // running sum of the key lengths of older data
    size_t i = 0;
    for (const Value& key : *list) {
        JsonPath keyAt(listAt, i++);
        if (!key.isObject()) {
            cx.report.problem(keyAt, "expected a key object");
            continue;
        }
        Fields<Value> kf(key, keyAt, cx.report);
        FrameData k = readFrame(kf, version, cx, track.name);
        if (version < 0.3) {
            k.frameIndex = position;
            position = std::min(position + frameCount(kf, "dr", 1), kMaxFrames);
        }
        track.frames.push_back(std::move(k));
    }
    if (version < 0.3 && !track.frames.empty()) {
        // The last key holds to the end of the older timeline: a copy of it closes the track
        // (without its event, which is raised once).
        FrameData last = track.frames.back();
        last.frameIndex = position;
        last.event.clear();
        track.frames.push_back(std::move(last));
    }
    auto earlier = [](const FrameData& a, const FrameData& b) {
        return a.frameIndex < b.frameIndex;
    };
    // The editor writes keys in order: most tracks need no sorting (nor its buffer).
    if (!std::is_sorted(track.frames.begin(), track.frames.end(), earlier))
        std::stable_sort(track.frames.begin(), track.frames.end(), earlier);
    if (version < 1.0)
        unwrapAngles(track.frames);
    return track;
}

template <class Value>
MovementData readMovement(const Value& entry, const JsonPath& at, double version, ReadContext& cx) {
    MovementData m;
    Fields<Value> f(entry, at, cx.report);
    m.name = f.string("name");
    m.duration = frameCount(f, "dr", m.duration);
    m.loop = f.boolean("lp", m.loop);
    m.durationTo = frameCount(f, "to", m.durationTo);
    m.durationTween = frameCount(f, "drTW", m.durationTween);
    m.tweenEasing = f.integer("twE", m.tweenEasing);
    m.scale = f.real("sc", m.scale);
    if (m.scale <= 0)
        cx.report.problem(JsonPath(at, "sc"),
                          format("speed factor %g is not positive; it plays at 1", m.scale));
    const Value* list = f.array("mov_bone_data");
    if (!list)
        return m;
    JsonPath listAt(at, "mov_bone_data");
    size_t i = 0;
    for (const Value& t : *list) {
        JsonPath trackAt(listAt, i++);
        if (!t.isObject()) {
            cx.report.problem(trackAt, "expected a track object");
            continue;
        }
        MovementBoneData track = readTrack(t, trackAt, version, cx);
        if (m.track(track.name)) {
            cx.report.problem(
                trackAt, format("a second track of bone \"%s\" is ignored", track.name.c_str()));
            continue;
        }
        m.tracks.push_back(std::move(track));
    }
    return m;
}

}  // namespace

template <class Value>
Ref<AnimationData> readAnimation(const Value& entry, const JsonPath& at, double dataVersion,
                                 ReadContext& cx) {
    if (!entry.isObject()) {
        cx.report.problem(at, "expected an animation object");
        return nullptr;
    }
    Fields<Value> f(entry, at, cx.report);
    Ref<AnimationData> a = makeRef<AnimationData>();
    a->name = f.string("name");
    const Value* list = f.array("mov_data");
    if (!list)
        return a;
    JsonPath listAt(at, "mov_data");
    size_t i = 0;
    for (const Value& m : *list) {
        JsonPath movAt(listAt, i++);
        if (!m.isObject()) {
            cx.report.problem(movAt, "expected a movement object");
            continue;
        }
        MovementData movement = readMovement(m, movAt, dataVersion, cx);
        if (a->movement(movement.name))
            cx.report.problem(movAt, format("a second movement named \"%s\" is reachable only "
                                            "by its index",
                                            movement.name.c_str()));
        a->movements.push_back(std::move(movement));
    }
    return a;
}

template Ref<AnimationData> readAnimation(const Json&, const JsonPath&, double, ReadContext&);
template Ref<AnimationData> readAnimation(const DomValue&, const JsonPath&, double, ReadContext&);

void checkAgainstArmature(AnimationData& animation, const ArmatureData& armature,
                          LoadReport& report) {
    int hiddenKeys = 0;
    std::string firstHidden;
    for (MovementData& m : animation.movements) {
        std::erase_if(m.tracks, [&](const MovementBoneData& t) {
            if (armature.boneIndex(t.name) >= 0)
                return false;
            report.problem(
                format("movement \"%s\" of \"%s\" moves a bone \"%s\" the armature "
                       "does not have; the track is ignored",
                       m.name.c_str(), animation.name.c_str(), t.name.c_str()));
            return true;
        });
        for (MovementBoneData& t : m.tracks) {
            const BoneData* bone = armature.bone(t.name);
            int count = int(bone->displays.size());
            for (FrameData& k : t.frames) {
                // Display 0 of a bone with no displays is what the editor writes for bones
                // that show nothing: not a fault.
                if (k.displayIndex < count || (count == 0 && k.displayIndex == 0))
                    continue;
                if (hiddenKeys++ == 0)
                    firstHidden = format("movement \"%s\", bone \"%s\", display %d of %d",
                                         m.name.c_str(), t.name.c_str(), k.displayIndex, count);
                k.displayIndex = -1;
            }
        }
    }
    if (hiddenKeys > 0)
        report.problem(
            format("%d keys of \"%s\" show displays their bone does not have (first: "
                   "%s); they show nothing",
                   hiddenKeys, animation.name.c_str(), firstHidden.c_str()));
}

}  // namespace eng::exportjson
