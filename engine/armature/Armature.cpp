#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// Armatures shown inside armatures, deepest last, while they are being made: an armature that
// shows itself, directly or further down, would never end.
std::vector<std::string_view>& armaturesBeingMade() {
    static std::vector<std::string_view> names;
    return names;
}
constexpr size_t kMaxNesting = 8;

// Keeps a name on the list for exactly one scope, so it comes off however that scope is left.
// Guards nest, so the last name added is the first removed.
class MakingArmature {
  public:
    // The name outlives the guard.
    explicit MakingArmature(const std::string& name) { armaturesBeingMade().push_back(name); }
    ~MakingArmature() { armaturesBeingMade().pop_back(); }
    MakingArmature(const MakingArmature&) = delete;
    MakingArmature& operator=(const MakingArmature&) = delete;
};

}  // namespace

// User-provided, so that making an armature does not first zero the whole object: every member
// has its own initial value.
Armature::Armature() = default;

Ref<Armature> Armature::create(const std::string& name) {
    Ref<Armature> armature = makeRef<Armature>();
    if (!armature->initWithName(name))
        return nullptr;
    return armature;
}

bool Armature::initWithName(const std::string& name) {
    std::vector<std::string_view>& making = armaturesBeingMade();
    if (std::find(making.begin(), making.end(), name) != making.end()) {
        log("Armature: %s is shown inside itself; the inner one is left out", name.c_str());
        return false;
    }
    if (making.size() >= kMaxNesting) {
        log("Armature: %s would be nested more than %zu deep; it is left out", name.c_str(),
            kMaxNesting);
        return false;
    }
    ArmatureDataCache& cache = ArmatureDataCache::shared();
    ArmatureData* data = cache.armatureData(name);
    if (!data) {
        log("Armature: no armature named %s", name.c_str());
        return false;
    }
    data_ = Ref<ArmatureData>(data);
    Ref<AnimationData> animation(cache.animationData(name));
    if (!animation) {
        log("Armature: %s has no animation data; it has no movements", name.c_str());
        animation = makeRef<AnimationData>();
        animation->name = name;
    }

    {
        MakingArmature guard(name);
        const std::vector<BoneData>& boneData = data_->bones();
        bones_.reserve(boneData.size());
        size_t displays = 0;
        for (const BoneData& b : boneData)
            displays += b.displays.size();
        displays_.reserve(displays);
        for (size_t i = 0; i < boneData.size(); ++i) {
            bones_.push_back(makeRef<Bone>(this, boneData[i], int(i)));
            for (const DisplayData& d : boneData[i].displays) {
                displays_.push_back(makeBoneDisplay(d, name, boneData[i].name));
                if (Armature* inner = displays_.back().armature.get())
                    nested_.push_back(inner);
            }
        }
    }
    // The list is whole: its elements stay where they are from here on.
    BoneDisplay* next = displays_.data();
    for (size_t i = 0; i < bones_.size(); ++i) {
        size_t count = data_->bones()[i].displays.size();
        bones_[i]->setDisplays({next, count});
        next += count;
    }
    for (size_t i = 0; i < bones_.size(); ++i) {
        int parent = data_->bones()[i].parent;
        if (parent >= 0)
            bones_[i]->setParent(bones_[size_t(parent)].get());
    }
    animation_ = makeRef<ArmatureAnimation>(this, std::move(animation));
    animation_->applyRestPose();
    refreshContentBox();
    return true;
}

const std::string& Armature::armatureName() const {
    // A static string, so the returned reference stays valid when there is no data.
    static const std::string none;
    return data_ ? data_->name : none;
}

Bone* Armature::getBone(std::string_view name) const {
    int i = data_ ? data_->boneIndex(name) : -1;
    return i < 0 ? nullptr : bones_[size_t(i)].get();
}

const std::vector<Bone*>& Armature::bonesInDrawOrder() const {
    if (drawOrderDirty_) {
        drawOrder_.clear();
        drawOrder_.reserve(bones_.size());
        for (const Ref<Bone>& b : bones_)
            drawOrder_.push_back(b.get());
        std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](const Bone* a, const Bone* b) {
            return a->localZOrder() < b->localZOrder();
        });
        drawOrderDirty_ = false;
    }
    return drawOrder_;
}

// Recomputes only bones that changed or whose parent was recomputed in this pass. If just an upper
// arm is dirty, the forearm follows because its parent moved, while the other arm is left alone.
// This relies on updateOrder listing parents before children: otherwise a child would read its
// parent's flag from the previous pass.
void Armature::ensurePose() const {
    if (!poseDirty_ || !data_)
        return;
    poseDirty_ = false;
    for (int i : data_->updateOrder()) {
        Bone& bone = *bones_[size_t(i)];
        bool parentMoved = bone.parent_ && bone.parent_->movedThisPass_;
        bone.movedThisPass_ = bone.localDirty_ || parentMoved;
        if (bone.movedThisPass_)
            bone.updateArmatureTransform();
    }
    boundsDirty_ = true;
}

void Armature::onEnter() {
    Node::onEnter();
    // Scheduled on every entry: removing a node with clean-up drops its schedules.
    scheduleUpdate();
}

void Armature::update(float dt) {
    // A call-back may drop the last reference to this armature; it lives until the frame's
    // work on it is done. One that no reference owns yet is not touched.
    Ref<Armature> keep = retainIfOwned(this);
    step(dt);
}

// Events go out last, so call-backs see the pose and content box of the frame that raised them.
void Armature::step(float dt) {
    if (!animation_)
        return;  // never initialised
    animation_->advance(dt);
    ensurePose();
    refreshContentBox();
    animation_->deliverEvents();
}

// Places the anchor so that the armature's own origin stays put within the box. Bounds starting at
// (-20, -10) and measuring 80x40 give the anchor (0.25, 0.25), which is the point 20, 10 from the
// box's corner.
void Armature::refreshContentBox() {
    Rect box = displayBounds();
    // A side without extent is reset to zero, origin included, and its anchor becomes 0 rather
    // than a division by zero.
    if (box.size.width <= 0)
        box.origin.x = 0, box.size.width = 0;
    if (box.size.height <= 0)
        box.origin.y = 0, box.size.height = 0;
    // An unchanged box leaves the node's size and anchor untouched.
    if (box == contentBox_)
        return;
    contentBox_ = box;
    setContentSize(box.size);
    setAnchorPoint({box.size.width > 0 ? -box.origin.x / box.size.width : 0,
                    box.size.height > 0 ? -box.origin.y / box.size.height : 0});
}

}  // namespace eng
