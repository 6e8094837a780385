#pragma once

#include <string>
#include <vector>

#include "career/Bouts.h"

/// One hero's duels beside random teammates, with the whole roster at one level and opponents of the same strength.
struct HeroTrial {
    /// The ids of the playable heroes.
    static std::vector<std::string> Roster();
    /// Every hero meets the same teammates, as far as can be. An empty id tries a hero whose skill never charges.
    static HeroTrial Play(const std::string& heroId, int duelsCount);

    void Fields(Record& r);

    std::string heroId;
    std::string tier;
    std::vector<Bout> duels;
};
