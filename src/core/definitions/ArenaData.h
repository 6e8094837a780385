#pragma once

#include <string>
#include <vector>

#include "engine/base/Record.h"

/// The art and music of one arena. Its rules are in `TitleData::Arenas()`, at the same index.
struct ArenaData {
    struct District {
        std::string id;
        std::string icon;

        void Fields(Record& r) { r("id", id)("icon", icon); }
    };

    std::string vnBackground;  ///< The portrait backdrop of menus and story intros.
    std::string progressMap;
    std::string mapAnim;
    std::string sprite;  ///< The stage behind a duel.
    std::string music;
    std::string mainMusic;
    std::vector<District> districts;

    void Fields(Record& r) {
        r("vnBackground", vnBackground)("progressMap", progressMap)("mapAnim", mapAnim)("sprite", sprite);
        r("music", music)("mainMusic", mainMusic)("districts", districts);
    }
};

/// Where one campaign mission takes place.
struct PveData {
    int id = 0;
    const ArenaData* arenaData = nullptr;
    int districtIdx = 0;

    const ArenaData::District& Chapter() const { return arenaData->districts.at(districtIdx); }
};
