#pragma once

#include <string>
#include <vector>

/// The art and music of one arena. Its rules are in `TitleData::Arenas()`, at the same index.
struct ArenaData {
    struct District {
        std::string id;
        std::string icon;
    };

    std::string vnBackground;  ///< The portrait backdrop of menus and story intros.
    std::string progressMap;
    std::string mapAnim;
    std::string sprite;  ///< The stage behind a duel.
    std::string music;
    std::string mainMusic;
    std::vector<District> districts;
};

/// Where one campaign mission takes place.
struct PveData {
    int id = 0;
    const ArenaData* arenaData = nullptr;
    int districtIdx = 0;

    const ArenaData::District& Chapter() const { return arenaData->districts.at(districtIdx); }
};
