#pragma once

#include <deque>

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

struct SkeletonData;

/// Plays a rig. Given a size, it fits the rig's bounds into it; without one, the rig's origin lies on the pivot.
///
/// Game flow waits on the callbacks, so they run (in a later frame step, while the node is active) even when the
/// rig or the animation is missing.
class Skeleton : public Node {
public:
    const Asset<SkeletonData>& Data() const;
    /// Keeps the chosen skin and the animations; null shows nothing.
    void SetData(Asset<SkeletonData> asset);
    /// Loads the rig at once.
    void SetData(const std::string& address);
    void SetSkin(std::string name);
    const std::string& Skin() const { return skin; }
    bool HasAnimation(std::string_view name) const;
    float Duration(std::string_view name) const;

    /// Replaces the animation and the queue, whose callbacks are dropped. `onEnd` runs at its first end.
    void Play(std::string name, bool loops = false, Action onEnd = {});
    /// Plays it when those before it have run through once.
    void Queue(std::string name, bool loops = false, Action onBegin = {}, Action onEnd = {});
    /// Returns to the setup pose, dropping every callback.
    void ClearTrack();
    /// Empty when nothing plays.
    std::string CurrentAnimation() const { return track.empty() ? std::string() : track.front().name; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    /// These carry the animation's name. A loop completes at each end.
    Event<const std::string&> onStart;
    Event<const std::string&> onComplete;

protected:
    void Configure(Attributes& attributes) override;
    // A subclass that overrides this calls it too.
    void Update() override;
    void Draw(Painter& painter) override;

private:
    enum class Fit { CONTAIN, COVER };

    struct Entry {
        std::string name;
        bool loops = false;
        Action onBegin;
        Action onEnd;
        float time = 0;
        bool hasBegun = false;
        bool hasEnded = false;
    };

    void Begin();
    void End(float duration);
    void FadeFromCurrent();
    Transform RigToLocal() const;

    // A rig named by the layout is loaded when it is first needed, not when its screen is created.
    mutable std::string pendingRig;
    mutable Asset<SkeletonData> data;
    std::string skin = "base";
    bool isSkinChecked = false;
    Fit fit = Fit::CONTAIN;
    std::deque<Entry> track;
    /// Counts the times the track was replaced, which a callback may do at any moment.
    int generation = 0;
    float timeScale = 1;
    bool isRealTime = false;
    // The pose that the current animation is blending in from.
    std::string fadingName;
    float fadingTime = 0;
    float fadeLeft = 0;
};

/// Tells the painter that a coming frame is likely to show the rig's pictures at the painter's transform, as a
/// Skeleton here would.
void ExpectRig(Painter& painter, const SkeletonData& rig);
