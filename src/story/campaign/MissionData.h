#pragma once

#include <string>
#include <vector>

class Record;

/// What a mission asks for besides the victory. The numbers are those of the title data.
enum class MissionType {
    Win,
    Hero,              ///< `hero` is in the squad.
    Accuracy,          ///< At least this fraction of the taps clear something.
    BonusActivation,   ///< This many skills are used.
    OneTapDestroy,     ///< This many tiles go at once.
    TilesCount,        ///< This many tiles go in all.
    TripleColor,       ///< Three different elements.
    Modifier_x5,       ///< The top multiplier is held for this many seconds.
    OneColor,          ///< Two heroes share an element; all three when the value is above 2.
    AllClassB,         ///< No hero ranks below B.
    TotalAnihilation,  ///< The board is wiped this many times.
    AllClassA,         ///< No hero ranks below A.
    ClassB,            ///< Some hero ranks above C.
    SpecPurple,
    SpecYellow,
    SpecRed,
    SpecGreen,
    SpecBlue,
};

/// The objective and the rewards of one mission, from the title data.
struct MissionData {
    /// The id says what it is. `value` is an amount, or the level of a hero; a chest has none.
    struct Reward {
        std::string id;
        int value = 0;

        bool IsGold() const { return id == "GL"; }
        bool IsChips() const { return id == "CH"; }
        bool IsNanofiber() const { return id == "nanofiber"; }
        bool IsChest() const { return id.starts_with("Chest"); }
        bool IsGift() const { return id.starts_with("gift"); }
        bool IsHero() const { return !IsGold() && !IsChips() && !IsNanofiber() && !IsChest() && !IsGift(); }
        void Fields(Record& r);
    };

    int id = 0;
    MissionType type = MissionType::Win;
    float value = 0;
    std::string hero;
    int strength = 0;             ///< Recommended; only shown.
    std::vector<Reward> rewards;  ///< For the first clear, and for a replay.

    const Reward& RewardFor(bool isReplay) const { return rewards.at(isReplay ? 1 : 0); }
    void Fields(Record& r);
};
