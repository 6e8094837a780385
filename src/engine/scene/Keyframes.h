#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ease.h"

/// One property of one node or bone over time.
struct Track {
    enum class Property { X, Y, ROTATION, SCALE, SCALE_X, SCALE_Y, ALPHA };

    struct Key {
        float time = 0;
        float value = 0;
    };

    static std::optional<Property> ParseProperty(std::string_view name);
    /// Reads "time:value ...", or bare values spread evenly over `duration`. Empty when the text is malformed.
    static std::vector<Key> ParseKeys(std::string_view text, float duration);

    float Sample(float time) const;

    std::string target;
    Property property = Property::X;
    std::vector<Key> keys;
    Ease ease = Ease::IN_OUT_SINE;
};

/// A node's clip or a skeleton's animation.
struct Animation {
    std::string name;
    float duration = 0;
    bool loops = false;
    /// Runs on while the time scale stands still.
    bool isRealTime = false;
    std::vector<Track> tracks;
};
