#pragma once

#include <string>

#include "engine/base/Record.h"

/// A picture that a player can wear.
struct AvatarData {
    std::string id;
    std::string avatar;

    const std::string& Id() const { return id; }
    void Fields(Record& r) { r.Required("id", id)("avatar", avatar); }
};

/// A frame around the avatar.
struct AvatarFrameData {
    std::string id;
    std::string frame;

    const std::string& Id() const { return id; }
    void Fields(Record& r) { r.Required("id", id)("frame", frame); }
};

/// A flag beside the avatar.
struct FlagData {
    std::string id;
    std::string flag;

    const std::string& Id() const { return id; }
    void Fields(Record& r) { r.Required("id", id)("flag", flag); }
};
