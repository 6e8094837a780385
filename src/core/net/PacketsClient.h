#pragma once

#include <string>
#include <vector>

#include "core/Net.h"
#include "core/player/HeroSaveData.h"
#include "engine/base/Record.h"

/// The parameters of the backend's cloud functions.
namespace PacketsClient {

/// A call of the cloud function `name`.
template <class Packet>
FunctionRequest Function(std::string name, const Packet& packet) {
    return {std::move(name), ToJson(packet)};
}

/// The same, made as the signed-in player.
template <class Packet>
FunctionRequest PlayerFunction(std::string name, const Packet& packet) {
    return {std::move(name), ToJson(packet), true};
}

struct AddHero {
    std::string dataId;
    int cardsCount = 0;
    HeroSaveData data;
    HeroLevelSaveData level;
    HeroScenesSaveData scenes;
    HeroDialogsSaveData dialogs;
    std::vector<std::string> skins;

    void Fields(Record& r) {
        r("dataId", dataId)("cardsCount", cardsCount);
        r("data", data)("level", level)("scenes", scenes)("dialogs", dialogs)("skins", skins);
    }
};

struct UpgradeHero {
    std::string charId;
    std::string ckeyId;
    HeroSaveData data;
    HeroLevelSaveData level;
    HeroScenesSaveData scenes;
    UpgradeCosts spent;
    int progressEarned = 0;

    void Fields(Record& r) {
        r("charId", charId)("ckeyId", ckeyId)("data", data)("level", level)("scenes", scenes);
        r("goldSpent", spent.gold)("chipsSpent", spent.chips)("cardsSpent", spent.cards)("ckeysSpent", spent.ckeys);
        r("progressEarned", progressEarned);
    }
};

struct AddHeroCards {
    std::string charId;
    int count = 0;

    void Fields(Record& r) { r("charId", charId)("count", count); }
};

struct MoveItemToHero {
    std::string charId;
    std::string itemInstanceId;

    void Fields(Record& r) { r("charId", charId)("itemInstanceId", itemInstanceId); }
};

struct ModifyItemCount {
    std::string itemId;
    int count = 0;

    void Fields(Record& r) { r("itemId", itemId)("count", count); }
};

struct ModifyUserCurrency {
    std::string currencyId;
    int count = 0;

    void Fields(Record& r) { r("currencyId", currencyId)("count", count); }
};

/// The version of the recorded matches that this client reads and writes.
inline constexpr int LOG_VERSION = 9;

struct RequestLog {
    int version = LOG_VERSION;
    int minStrength = 0;
    int maxStrength = 0;  ///< 0 for no upper bound.

    /// The strengths of the road's steps on either side of the player, but from nine tenths of the player's present
    /// strength on.
    static RequestLog Own();
    void Fields(Record& r) { r("version", version)("minStrength", minStrength)("maxStrength", maxStrength); }
};

struct RequestPvELog {
    int version = LOG_VERSION;
    int missionId = 0;

    void Fields(Record& r) { r("version", version)("rating", missionId); }
};

struct SendLog {
    int rating = 0;
    int strength = 0;
    std::string log;
    std::string playerId;
    int version = LOG_VERSION;

    void Fields(Record& r) {
        r("rating", rating)("strength", strength)("log", log)("playerId", playerId)("version", version);
    }
};

struct LogRecord {
    int rating = 0;
    float strength = 0;
    std::string log;
    int version = 0;

    void Fields(Record& r) { r("rating", rating)("strength", strength)("log", log)("version", version); }
};

/// How the player appears in a list of players.
struct Look {
    std::string avatar;
    std::string frame;
    std::string flag;
    bool isPremium = false;

    static Look Own();
    void Fields(Record& r) { r("avatar", avatar)("frame", frame)("flag", flag)("isPremium", isPremium); }
};

struct BoardPlayer {
    std::string playerId;
    std::string playerName;
    std::string_view scoreKey;  ///< What the board counts: "cups" or "medals".
    int score = 0;
    Look look;

    void Fields(Record& r) { look.Fields(r("playerId", playerId)("playerName", playerName)(scoreKey, score)); }
};

struct LeaguePlayer {
    int score = 0;
    std::string name;
    Look look;

    static LeaguePlayer Own(int score);
    void Fields(Record& r) { look.Fields(r("score", score)("name", name)); }
};

}  // namespace PacketsClient
