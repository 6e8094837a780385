#pragma once

#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/UserData.h"
#include "match/GamePlay.h"
#include "match/skills/SkillData.h"
#include "playtest/Playtest.h"

/// A board as text, top row first. R, Y, G, B and P are the colours, E a moon and # a piece that stays where it is.
using Picture = std::array<std::string, Field::size.y>;
using Squad = std::array<std::string, 3>;

/// No two neighbours match.
inline const Picture NO_GROUPS{"RYGBPRY", "GBPRYGB", "PRYGBPR", "YGBPRYG", "BPRYGBP", "RYGBPRY"};
inline const Squad STARTERS{"Violet", "Lollipop", "Smoothie"};

class BoardView;

/// Puts the local board on screen, over everything else.
BoardView& ShowBoard();

/// A logged-in game past its tutorial, in which matches run without a screen.
class MatchFixture : public testing::Test, private FieldView {
protected:
    MatchFixture();
    ~MatchFixture() override;

    /// A record whose ghost never taps.
    static GameLog IdleGhost(const Squad& squad = STARTERS);
    static void SetHand(const Squad& squad);
    /// Leaves the last match and starts one at once, on a board without groups. `setUp` runs before the players'
    /// `Init`.
    void Start(const Squad& squad = STARTERS, std::optional<GameLog> ghost = IdleGhost(), const Action& setUp = {});
    /// For `setUp`: makes the match that mission.
    static void StartMission(const PveData& mission);
    /// Runs frames until the board takes taps again and has done its idle work.
    void Settle();
    void PlayToEnd();

    static void Deal(const Picture& picture);
    static Picture Colors();
    /// An x for each cell destroyed since the last call.
    Picture TakeDestroyed();
    int TakeDestroyedCount();

    static GamePlay& Match() { return GamePlay::Instance(); }
    static Player& Me() { return Match().Player1(); }
    static Player& Enemy() { return Match().Player2(); }
    static Field& Board() { return Me().field; }
    static Tile& At(int x, int y) { return *Board().GetTile(x, y); }

    template <class T = SkillData>
    static T& Skill(std::string_view id) {
        return dynamic_cast<T&>(*GameData::Instance().FindSkill(id));
    }

    /// Puts the skill on a cell and taps it.
    static void Fire(std::string_view skill, int x = 3, int y = 2);

    Playtest game;
    std::vector<std::string> boardEffects;

private:
    void OnTileDestroyed(const Tile& tile) override { destroyed.push_back(tile.Position()); }
    void PlayBoardEffect(const std::string& effect) override { boardEffects.push_back(effect); }

    std::vector<Vec2i> destroyed;
};
