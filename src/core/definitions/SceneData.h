#pragma once

#include <string>

/// The art and sound of one story scene of a hero.
struct SceneData {
    std::string preview;
    std::string anim;
    std::string sfx;  ///< Empty for a silent scene.
    bool isFanfic = false;
};
