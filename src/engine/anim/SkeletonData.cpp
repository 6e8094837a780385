/*
 * Turns a rig's JSON into SkeletonData. The record types mirror the file and check the form of
 * rectangles and tracks as they are read; Parse then checks the references between them and
 * replaces slots and bone names by bone indices. Bones are converted first, since skins and
 * animations are checked against them. A bad reference throws, so no half-built rig is returned.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/assets/Content.h"
#include "engine/base/Record.h"

namespace {

// The baked file, as it is written.

struct BoneRecord : SkeletonData::Bone {
    void Fields(Record& r) { r("name", name)("parent", parent)("x", pivot.x)("y", pivot.y)("alpha", alpha); }
};

struct SlotRecord {
    int bone = 0;
    bool additive = false;

    void Fields(Record& r) { r("bone", bone)("additive", additive); }
};

struct PartRecord {
    int slot = 0;
    std::string sprite;
    std::vector<float> rect;
    std::vector<float> uv;

    void Fields(Record& r) {
        r("slot", slot)("sprite", sprite)("rect", rect)("uv", uv);
        // ToRect and Parse index these four without looking.
        if (rect.size() != 4 || uv.size() != 4) r.Fail("expected a rect and a uv of four numbers each");
    }
};

struct TrackRecord : Track {
    void Fields(Record& r) {
        std::string propertyName;
        std::string keysText;
        std::string easeName = "inOutSine";
        r("target", target)("property", propertyName)("keys", keysText)("ease", easeName);
        keys = ParseKeys(keysText, 0);
        // The dereferences below rely on Fail not returning here.
        if (keys.empty() || !ParseProperty(propertyName) || !ParseEase(easeName)) r.Fail("malformed track");
        property = *ParseProperty(propertyName);
        ease = *ParseEase(easeName);
    }
};

struct AnimationRecord {
    float duration = 0;
    std::vector<TrackRecord> tracks;

    void Fields(Record& r) { r("duration", duration)("tracks", tracks); }
};

struct SkeletonRecord {
    std::vector<float> bounds;
    std::vector<BoneRecord> bones;
    std::vector<SlotRecord> slots;
    std::map<std::string, std::vector<PartRecord>> skins;
    std::map<std::string, AnimationRecord> animations;

    void Fields(Record& r) {
        r("bounds", bounds)("bones", bones)("slots", slots)("skins", skins)("animations", animations);
        if (bounds.size() != 4) r.Fail("expected bounds of four numbers");
    }
};

Rect ToRect(const std::vector<float>& numbers) {
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

int CheckedIndex(int index, int count) {
    if (index < 0 || index >= count) throw RecordError("a bone or slot that does not exist is referred to");
    return index;
}

}  // namespace

SkeletonData SkeletonData::Parse(const std::string& address, std::string_view json) {
    auto file = FromJson<SkeletonRecord>(json);
    // A file of null reads as a record never filled.
    if (file.bounds.size() != 4) throw RecordError("expected bounds of four numbers");
    SkeletonData data{address, ToRect(file.bounds)};
    for (const Bone& bone : file.bones) {
        // Checked against the bones added so far, so a parent has to come earlier: bone 2 may hang
        // on 0 or 1, not on itself or 3. Skeleton::Draw relies on this order. A negative parent
        // marks a root.
        if (bone.parent >= 0) CheckedIndex(bone.parent, Count(data.bones));
        data.bones.push_back(bone);
    }
    for (auto& [skin, parts] : file.skins) {
        // The slot number is the drawing order, back to front; parts of one slot keep the file's
        // order.
        std::ranges::stable_sort(parts, {}, &PartRecord::slot);
        std::vector<Part>& converted = data.skins[skin];
        for (const PartRecord& part : parts) {
            const SlotRecord& slot = file.slots[CheckedIndex(part.slot, Count(file.slots))];
            // The rect is a corner and a size, but the uv is two corners: 0.25, 0.25, 0.75, 0.5 is
            // 0.5 wide and 0.25 high.
            converted.push_back({CheckedIndex(slot.bone, Count(data.bones)), slot.additive,
                                 Content::Instance().FindSprite(part.sprite), ToRect(part.rect),
                                 Rect::Between({part.uv[0], part.uv[1]}, {part.uv[2], part.uv[3]})});
        }
    }
    for (const auto& [name, record] : file.animations) {
        BoundAnimation& animation = data.animations.emplace_back(BoundAnimation{{name, record.duration}});
        for (const Track& track : record.tracks) {
            // When no bone has the name, the search ends at Count(data.bones), which CheckedIndex
            // refuses.
            const auto bone = std::ranges::find(data.bones, track.target, &Bone::name) - data.bones.begin();
            animation.bones.push_back(CheckedIndex(static_cast<int>(bone), Count(data.bones)));
            // Added in step with the bones, so that index i in both lists belongs to the same
            // track.
            animation.tracks.push_back(track);
        }
    }
    return data;
}

const SkeletonData::BoundAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    // Points into the list, so it holds only while this rig lives and its animations are
    // unchanged.
    return found != animations.end() ? &*found : nullptr;
}
