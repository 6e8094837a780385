#pragma once

#include "match/players/Player.h"
#include "matchflow/events/TrialData.h"

class SkillReader;

/// One value for each of the two boards of a match.
template <class T>
struct PerBoard {
    T& operator[](const Player& player) { return player.IsLocal() ? local : remote; }

    T local{};
    T remote{};
};

/// What the event modes share: their entry in content/definitions/trials.json, medals in proportion to `medalsCount`,
/// and the few things that they all do to a board. A mode knows no screen: its widgets follow its state and events.
class TrialMode : public TrialData {
public:
    void Fields(Record& r) final;

    float medalsRatio = 1;  ///< Medals for each point of `medalsCount`.
    std::string tallyIcon;  ///< What `medalsCount` counts; empty when it is not shown.

    /// The device's player has earned fireworks.
    Event<> onFireworks;

protected:
    /// Lists the mode's own parameters.
    virtual void Parameters(SkillReader&) {}
    void AddReward(GameReward& reward) override;

    /// Only what the device's player does counts towards medals.
    void CountMedals(const Player& player, int count = 1);
    static void AddMedals(GameReward& reward, int count);
    /// Adds the points times the player's combo, without the fraction.
    static void AddComboScore(Player& player, int points);

    static bool IsLocal(const Field& field) { return field.GetPlayer().IsLocal(); }
    static int CountOf(const TileList& tiles, const ElementData* element);
    /// A random number from `min` to `max`, both included.
    static int DrawBetween(int min, int max);
    /// The cells that a cauldron or a basket stands on: three wide and two high, at the bottom centre.
    static TileList GetPedestal(const Field& field);
    /// What a piece at the bottom of a column takes with it: itself and whatever can be cleared above.
    static TileList GetColumnBlast(const Field& field, Tile& piece);

    static void SetPiece(Tile& tile, const ElementData* element, const SkillData* skill = nullptr);
    /// Turns a random simple tile from `minRow` up into the piece, in `column` or in any. Without one, does nothing.
    static void PlacePiece(Field& field, std::optional<int> column, int minRow, const ElementData* element,
                           const SkillData* skill = nullptr);
};
