#pragma once

#include <string>
#include <vector>

#include "bake/Cache.h"
#include "bake/art/Expander.h"
#include "bake/art/Rig.h"

namespace bake {

/// A rig in all its skins, on its way to a skeleton file and one atlas for each skin.
class Skeleton {
public:
    /// `base` gives the bones and the animations. The JPEGs of an `isLevelled` one have their reduced levels beside
    /// them.
    Skeleton(std::string rigAddress, const Frame& rigFrame, const Rig& base, bool isLevelled = false);

    /// Throws unless the skin has the bones of the base.
    void AddSkin(const std::string& name, const std::string& definitions, const Rig& rig);

    /// Everything that `Bake` depends on.
    std::string Inputs() const;
    Assets Bake() const;

private:
    struct Skin {
        std::string name;
        std::string definitions;
        std::vector<Rig::Layer> layers;
    };

    std::string address;
    Frame frame;
    bool isLevelled;
    std::vector<Rig::Bone> bones;
    std::vector<bool> isEverShown;  ///< By bone. An idling figure's hidden effects need no pixels.
    Json animations;
    std::vector<Skin> skins;
};

}  // namespace bake
