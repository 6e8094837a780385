#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// A counted reference to loaded content: a Sprite, SkeletonData, SoundClip or VideoClip. Null when the load failed.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Authored content that cannot be used. The message is one line, starting with the file.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SkeletonData;

/// A picture. Its pixels are read only when it is first drawn.
struct Sprite {
    std::string address;
    /// In canvas units.
    Vec2 size;
    /// The borders that keep their size when the sprite is stretched.
    Insets slice;
    /// Whether the middle of a nine-slice is clear.
    bool isHollow = false;

    bool IsSliced() const { return slice.Total() != Vec2(); }
};

struct SoundClip {
    std::string address;
    float seconds = 0;
};

struct VideoClip {
    std::vector<std::string> frames;
    float framesPerSecond = 0;
};
