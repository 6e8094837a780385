#pragma once

#include <string>

/// A picture that a player can wear.
struct AvatarData {
    std::string id;
    std::string avatar;

    const std::string& Id() const { return id; }
};

/// A frame around the avatar.
struct AvatarFrameData {
    std::string id;
    std::string frame;

    const std::string& Id() const { return id; }
};

/// A flag beside the avatar.
struct FlagData {
    std::string id;
    std::string flag;

    const std::string& Id() const { return id; }
};
