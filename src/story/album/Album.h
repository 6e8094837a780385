#pragma once

#include <string>
#include <vector>

#include "core/definitions/ShopData.h"

/// The heroes' story scenes, as a collection.
namespace Album {

struct Filter {
    std::vector<const HeroData*> heroes;
    bool onlyLiked = false;
    /// Unlocked scenes, and the regular scene that follows an unlocked one.
    bool onlyOwned = false;
};

/// Hero by hero in the filter's order, the regular scenes before the limited ones.
std::vector<ShopScene> Scenes(const Filter& filter);

/// The text keys of a scene's story and of its title.
std::string StoryKey(const ShopScene& scene);
std::string TitleKey(const ShopScene& scene);

}  // namespace Album
