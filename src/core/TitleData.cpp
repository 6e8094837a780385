/*
 * Turns the backend's title data, a map of JSON texts by key, into typed rules. Init reads two
 * fixed keys and then one document for each hero definition, so GameData must be loaded before it
 * runs.
 */
#include "core/TitleData.h"

#include "core/GameData.h"
#include "core/net/StoredText.h"
#include "engine/base/Record.h"
#include "story/dialogs/DialogData.h"

void TitleData::Config::RepliesPrices::Fields(Record& r) {
    r("fillPool", fillPool)("addPool", addPool);
}

void TitleData::Config::Fields(Record& r) {
    r("versions", versions)("repliesPrices", repliesPrices)("thanks", thanks);
}

void TitleData::Arena::Fields(Record& r) {
    r("winHeroPoints", winHeroPoints)("winCups", winCups)("loseCups", loseCups);
    r("winProgress", winProgress)("loseProgress", loseProgress)("minProgress", minProgress);
}

void TitleData::Hero::Fields(Record& r) {
    r("dialogs", dialogs);
}

TitleData::TitleData() = default;
TitleData::~TitleData() = default;

void TitleData::Init(const std::map<std::string, std::string>& data) {
    ReadRequired(data, "config", [&](const std::string& json) { config = FromJson<Config>(json); });
    ReadRequired(data, "arenas", [&](const std::string& json) {
        arenas = FromJson<std::vector<Arena>>(json);
        // The search for an arena by progress counts down from the last one, so without an entry
        // at 0 or below a new player would get index -1.
        if (arenas.empty() || arenas.front().minProgress > 0) throw RecordError("the first arena must start at 0");
    });
    for (const HeroData* hero : GameData::Instance().heroes) {
        ReadRequired(data, hero->Id(), [&](const std::string& json) { heroes[hero->Id()] = FromJson<Hero>(json); });
    }
}
