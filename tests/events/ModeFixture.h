#pragma once

#include "core/player/GameReward.h"
#include "match/MatchFixture.h"
#include "matchflow/events/Trials.h"

/// Matches under an event's rules, without a screen.
class ModeFixture : public MatchFixture {
protected:
    template <class Mode>
    static Mode& FindMode(std::string_view id) {
        return dynamic_cast<Mode&>(*Trials::Instance().FindMode(id));
    }

    template <class Mode = TrialData>
    Mode& StartMode(std::string_view id, const Squad& squad = STARTERS) {
        Mode& mode = FindMode<Mode>(id);
        Start(squad, IdleGhost(squad), [&] { Match().SetTrial(&mode); });
        return mode;
    }

    static TileList TilesOf(const ElementData* element, const Player& player = Me()) {
        return player.field.Select([&](const Tile& tile) { return tile.Element() == element; });
    }

    /// Paints that many of the player's coloured tiles, from the top right, and clears them in one turn.
    static void ClearSome(Player& player, int count, const ElementData* color = nullptr) {
        TileList tiles = player.field.Select(&Tile::IsSimple);
        tiles.erase(tiles.begin(), tiles.end() - count);
        for (Tile* tile : tiles) tile->SetElement(color ? color : tile->Element());
        ClearNow(player, tiles);
    }

    static void ClearNow(Player& player, const TileList& tiles) {
        player.field.ClearActions().Enqueue(ActionClear(tiles));
        player.field.ClearTiles();
        player.field.DropTiles();
        player.field.FillTiles();
    }

    /// The combo multiplies scores by one more than its step.
    static void SetCombo(Player& player, int step) {
        player.ResetAccuracyModifier();
        while (player.AccuracyModifierIdx() < step) player.IncrAccuracyModifier();
    }

    static GameReward RewardFor(bool isVictory) {
        GameReward reward;
        Match().Trial()->OnGameEnd(isVictory, reward);
        return reward;
    }

    /// What the mode itself pays, before every match's medals are doubled.
    static int MedalsFor(bool isVictory) { return RewardFor(isVictory).GetCurrency(Currency::Type::MEDALS) / 2; }

    /// Each of the player's gains of score from now on.
    const std::vector<int>& WatchGains(Player& player) {
        std::vector<int>& list = gains[&player];
        player.onScoreChange.Subscribe(watcher, [&list](int, int change, bool) { list.push_back(change); });
        return list;
    }

private:
    std::map<const Player*, std::vector<int>> gains;
    Lifetime watcher;
};
