#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Keyframes.h"

struct Sprite;

/// A baked cut-out rig: bones, the pictures that each skin hangs on them, and animations.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;
        Vec2 pivot;
        float alpha = 1;
    };

    /// A skin's picture in one slot.
    struct Part {
        int bone = 0;
        bool isAdditive = false;
        const Sprite* sprite = nullptr;
        Rect rect;
        Rect uv;
    };

    struct BoundAnimation : Animation {
        /// The bone of each track.
        std::vector<int> bones;
    };

    /// Throws RecordError.
    static SkeletonData Parse(const std::string& address, std::string_view json);

    const BoundAnimation* FindAnimation(std::string_view name) const;

    std::string address;
    Rect bounds;
    /// Parents come first.
    std::vector<Bone> bones;
    /// Each skin's parts, back to front.
    std::map<std::string, std::vector<Part>> skins;
    std::vector<BoundAnimation> animations;
};
