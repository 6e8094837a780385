/*
 * The track is a queue whose front entry plays. Update begins it, advances its time and, at its
 * end, runs the callbacks and moves on to the next entry. Draw works out the pose from the front
 * entry's name and time, mixes in the fading one and paints the skin's parts with their bones'
 * transforms. Callbacks may replace the track while Begin or End runs, so both copy the name
 * first, and End compares generation before going on.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/SkeletonData.h"
#include "engine/assets/Content.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Painter.h"

namespace {

/// How long a missing animation lasts.
constexpr float MISSING_DURATION = 0.1f;
constexpr float FADE_SECONDS = 0.1f;

/// One bone's departure from the setup pose.
struct BonePose {
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;

    // Scale tracks multiply, so SCALE 2 and SCALE_X 0.5 on one bone give 1 by 2 in either order.
    // The other properties overwrite.
    void Apply(Track::Property property, float value) {
        switch (property) {
            case Track::Property::X: offset.x = value; break;
            case Track::Property::Y: offset.y = value; break;
            case Track::Property::ROTATION: rotation = value; break;
            case Track::Property::SCALE: scale = scale * value; break;
            case Track::Property::SCALE_X: scale.x *= value; break;
            case Track::Property::SCALE_Y: scale.y *= value; break;
            case Track::Property::ALPHA: alpha = value; break;
        }
    }

    void BlendToward(const BonePose& other, float t) {
        offset = Lerp(offset, other.offset, t);
        // Turns the shorter way: from 350 to 10 the remainder of -340 is 20, not a swing back of
        // 340.
        rotation += std::remainder(other.rotation - rotation, 360.0f) * t;
        scale = Lerp(scale, other.scale, t);
        alpha = Lerp(alpha, other.alpha, t);
    }
};

std::vector<BonePose> PoseOf(const SkeletonData& data, std::string_view name, float time) {
    std::vector<BonePose> pose;
    for (const SkeletonData::Bone& bone : data.bones) pose.push_back({.alpha = bone.alpha});
    const auto* animation = data.FindAnimation(name);
    for (size_t i = 0; animation && i < animation->tracks.size(); ++i) {
        pose[animation->bones[i]].Apply(animation->tracks[i].property, animation->tracks[i].Sample(time));
    }
    return pose;
}

}  // namespace

void Skeleton::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("skin", skin);
    attributes.Address("rig", pendingRig);
    attributes("fit", fit, {"contain", "cover"});
    attributes("timeScale", timeScale);
    attributes("realTime", isRealTime);
    bool loops = true;
    attributes("loop", loops);
    if (std::string name; attributes("animation", name)) Play(name, loops);
}

const Asset<SkeletonData>& Skeleton::Data() const {
    // The address is emptied before the load, so a rig that fails to load is not tried again on
    // the next call.
    if (!pendingRig.empty()) data = Content::Instance().Load<SkeletonData>(std::exchange(pendingRig, {}));
    return data;
}

void Skeleton::SetData(Asset<SkeletonData> asset) {
    // A rig still pending from the layout would otherwise replace this one at the next Data().
    pendingRig.clear();
    data = std::move(asset);
    fadeLeft = 0;
    isSkinChecked = false;
}

void Skeleton::SetData(const std::string& address) {
    SetData(address.empty() ? nullptr : Content::Instance().Load<SkeletonData>(address));
}

void Skeleton::SetSkin(std::string name) {
    skin = std::move(name);
    isSkinChecked = false;
}

bool Skeleton::HasAnimation(std::string_view name) const {
    return Data() && data->FindAnimation(name);
}

float Skeleton::Duration(std::string_view name) const {
    return HasAnimation(name) ? data->FindAnimation(name)->duration : MISSING_DURATION;
}

void Skeleton::Play(std::string name, bool loops, Action onEnd) {
    // Must come before the clear, because it reads the front entry.
    FadeFromCurrent();
    track.clear();
    ++generation;
    Queue(std::move(name), loops, {}, std::move(onEnd));
}

void Skeleton::Queue(std::string name, bool loops, Action onBegin, Action onEnd) {
    track.push_back({std::move(name), loops, std::move(onBegin), std::move(onEnd)});
}

void Skeleton::ClearTrack() {
    track.clear();
    ++generation;
    fadeLeft = 0;
}

/// Blends only out of a running loop or into the next of a queue: an effect played again must start clean.
void Skeleton::FadeFromCurrent() {
    const bool blends = !track.empty() && track.front().hasBegun && (track.front().loops || track.size() > 1);
    fadeLeft = blends && ActiveInHierarchy() ? FADE_SECONDS : 0;
    if (!blends) return;
    fadingName = track.front().name;
    fadingTime = track.front().time;
}

void Skeleton::Update() {
    if (Data() && !std::exchange(isSkinChecked, true) && !data->skins.contains(skin)) {
        Log::Error("the rig {} has no skin \"{}\"", data->address, skin);
    }
    if (track.empty()) return;
    // Beginning takes an update of its own, so the animation is first shown at time 0.
    if (!track.front().hasBegun) return Begin();

    Entry& entry = track.front();
    // Only the last loop takes the ambient clock; one with a successor keeps ordinary time, since
    // the queue waits for its end.
    const bool isAmbient = entry.loops && track.size() == 1;
    const float seconds = (isRealTime  ? Clock::RealDelta()
                           : isAmbient ? Clock::AmbientDelta()
                                       : Clock::Delta()) *
                          timeScale;
    fadeLeft -= seconds;
    entry.time += seconds;
    const float duration = Duration(entry.name);
    // A finished animation with no successor stays at its duration and comes here in each update,
    // so an entry queued later begins at the next one.
    if (entry.time >= duration - Clock::EPSILON) End(duration);
}

void Skeleton::Begin() {
    Entry& entry = track.front();
    entry.hasBegun = true;
    const std::string name = entry.name;
    if (data && !HasAnimation(name)) Log::Error("the rig {} has no animation \"{}\"", data->address, name);
    RunOnce(entry.onBegin);
    onStart(name);
}

void Skeleton::End(float duration) {
    Entry& entry = track.front();
    const std::string name = entry.name;
    // A single run counts its end once; a loop counts each.
    const bool isNewEnd = !std::exchange(entry.hasEnded, true) || entry.loops;
    // A loop carries the excess over: 1.02 in a loop of 1 second goes on from 0.02.
    entry.time = entry.loops ? std::clamp(entry.time - duration, 0.0f, duration) : duration;
    const int before = generation;
    if (isNewEnd) {
        RunOnce(entry.onEnd);
        onComplete(name);
    }
    // A callback that called Play or ClearTrack has settled the track itself, and entry is gone.
    // One that only queued leaves generation as it was, so its animation begins right here.
    if (generation != before || track.size() < 2) return;
    FadeFromCurrent();
    track.pop_front();
    Begin();
}

// For bounds of 200 by 100 in a square of 100 the ratios are 0.5 and 1: contain takes 0.5 and
// leaves room, cover takes 1 and spills over. An empty rectangle leaves the rig unscaled.
Transform Skeleton::RigToLocal() const {
    const Rect rect = PlacedRect();
    if (rect.IsEmpty() || data->bounds.IsEmpty()) return {};
    const Vec2 ratio{rect.size.x / data->bounds.size.x, rect.size.y / data->bounds.size.y};
    const float factor = fit == Fit::COVER ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Transform::From(rect.Center() - data->bounds.Center() * factor, 0, {factor, factor});
}

void Skeleton::Draw(Painter& painter) {
    if (!Data() || data->skins.empty()) return;
    auto pose = PoseOf(*data, CurrentAnimation(), track.empty() ? 0 : track.front().time);
    if (fadeLeft > 0) {
        const auto fading = PoseOf(*data, fadingName, fadingTime);
        // The weight of the old pose falls from 1 to 0 as the fade runs out.
        for (size_t i = 0; i < pose.size(); ++i) pose[i].BlendToward(fading[i], fadeLeft / FADE_SECONDS);
    }

    if (fit == Fit::COVER) painter.Clip(PlacedRect());
    const Transform rig = painter.state.transform * RigToLocal();
    std::vector<Transform> transforms;
    for (size_t i = 0; i < pose.size(); ++i) {
        const SkeletonData::Bone& bone = data->bones[i];
        // Moves the pivot to the origin, scales and turns there, and moves it back with the offset
        // added.
        const Transform aroundPivot = Transform::From(bone.pivot + pose[i].offset, pose[i].rotation, pose[i].scale) *
                                      Transform{.origin = -bone.pivot};
        // Parents come first, so the parent's transform is ready, as is its alpha, already
        // multiplied down its own chain: 0.5 under 0.5 gives 0.25.
        transforms.push_back((bone.parent < 0 ? rig : transforms[bone.parent]) * aroundPivot);
        if (bone.parent >= 0) pose[i].alpha *= pose[bone.parent].alpha;
    }

    const auto chosen = data->skins.find(skin);
    // An unknown skin falls back to the first by name, which exists because a rig without skins
    // returned above.
    for (const SkeletonData::Part& part : (chosen != data->skins.end() ? chosen : data->skins.begin())->second) {
        const Color tint = GetColor().WithAlpha(GetColor().a * Clamp01(pose[part.bone].alpha));
        painter.state.transform = transforms[part.bone];
        painter.state.isAdditive = part.isAdditive;
        if (part.sprite) painter.DrawPart(*part.sprite, part.rect, part.uv, {tint, tint});
    }
}

void ExpectRig(Painter& painter, const SkeletonData& rig) {
    if (rig.skins.empty()) return;
    const auto chosen = rig.skins.find("base");
    // Each picture with the most units across that any of its parts gives it.
    std::vector<std::pair<const Sprite*, float>> pictures;
    for (const SkeletonData::Part& part : (chosen != rig.skins.end() ? chosen : rig.skins.begin())->second) {
        if (!part.sprite || part.uv.size.x <= 0) continue;
        // The width of the whole picture, not of the part: 50 units showing a quarter of it make
        // 200.
        const float unitsAcross = part.rect.size.x / part.uv.size.x;
        const auto found = std::ranges::find(pictures, part.sprite, &std::pair<const Sprite*, float>::first);
        if (found == pictures.end())
            pictures.emplace_back(part.sprite, unitsAcross);
        else
            found->second = std::max(found->second, unitsAcross);
    }
    for (const auto& [sprite, unitsAcross] : pictures) painter.Expect(*sprite, unitsAcross);
}
