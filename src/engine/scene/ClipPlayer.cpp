/*
 * Finds a node's clip by name, binds its tracks to nodes and writes the sampled values into them.
 * Play and Sample both go through Select, which ends whatever was playing; Advance then moves the
 * time on and applies the clip again. `targets` runs parallel to the clip's tracks, so the two
 * must change together.
 */
#include "engine/scene/ClipPlayer.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeBuilder.h"

const Animation* ClipPlayer::Find(std::string_view name) const {
    const Animation* found = Layouts::Instance().FindClip(name);
    // There is no early exit: the last layer of the lineage that has the clip wins over earlier
    // ones and over the theme's.
    for (const Blueprint* layer : NodeBuilder::Lineage(*node.blueprint)) {
        const auto own = std::ranges::find(layer->clips, name, &Animation::name);
        if (own != layer->clips.end()) found = &*own;
    }
    return found;
}

bool ClipPlayer::Select(std::string_view name) {
    // Drops the earlier clip's `onComplete` without calling it.
    Stop();
    targets.clear();
    clip = Find(name);
    if (!clip) {
        Log::Error("{}: no clip \"{}\"", node.Origin(), name);
        return false;
    }
    for (const Track& track : clip->tracks)
        targets.emplace_back(track.target.empty() ? &node : &node.Find(track.target));
    return true;
}

void ClipPlayer::Play(std::string_view name, Action onEnd) {
    Sample(name, 0);
    // Set after Sample, because its Select clears both fields. They are set even when no clip was
    // found: the next Advance then counts as the end and still runs `onEnd`.
    isPlaying = true;
    onComplete = std::move(onEnd);
}

void ClipPlayer::Sample(std::string_view name, float seconds) {
    time = seconds;
    if (Select(name)) Apply();
}

void ClipPlayer::Stop() {
    isPlaying = false;
    onComplete = nullptr;
}

void ClipPlayer::Advance() {
    if (!isPlaying) return;
    if (clip && clip->isRealTime)
        time += Clock::RealDelta();
    else
        time += clip && clip->loops ? Clock::AmbientDelta() : Clock::Delta();
    const bool isAtEnd = !clip || time >= clip->duration - Clock::EPSILON;
    // A loop keeps its overshoot: with a duration of 2, a time of 2.1 goes on from 0.1. Other
    // clips stop exactly on their last pose.
    if (clip && isAtEnd) time = clip->loops ? std::max(time - clip->duration, 0.0f) : clip->duration;
    if (clip) Apply();
    if (!isAtEnd) return;
    // Settled before the callback, which may itself call Play.
    isPlaying = clip && clip->loops;
    RunOnce(onComplete);
}

void ClipPlayer::Apply() const {
    for (size_t i = 0; i < targets.size(); ++i) {
        Node* target = targets[i].Get();
        if (!target) continue;
        const float value = clip->tracks[i].Sample(time);
        switch (clip->tracks[i].property) {
            case Track::Property::X: target->clipOffset.x = value; break;
            case Track::Property::Y: target->clipOffset.y = value; break;
            case Track::Property::ROTATION: target->rotation = value; break;
            case Track::Property::SCALE: target->scale = {value, value}; break;
            case Track::Property::SCALE_X: target->scale.x = value; break;
            case Track::Property::SCALE_Y: target->scale.y = value; break;
            case Track::Property::ALPHA: target->alpha = value; break;
        }
    }
}
