#pragma once

#include "engine/scene/Node.h"
#include "progression/boards/DailyBoard.h"

/// One row of the board of medals.
class PartyLeaderboardBlock : public Node {
public:
    /// `place` counts from 0.
    void Init(const DailyBoard::Player& player, int place);

private:
    void ShowPlayer(const DailyBoard::Player& player);
    void ShowPrize(int place);
};
