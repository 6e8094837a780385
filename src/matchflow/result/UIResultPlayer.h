#pragma once

#include "matchflow/result/UIResultHero.h"
#include "matchflow/ui/UIPlayerPlate.h"
#include "shell/widgets/TextCounter.h"

/// One side of the finished match. The winner's panel widens at the loser's expense.
class UIResultPlayer : public Node {
public:
    void Init(const Player& player, bool isVictory);

private:
    void Awake() override { score.SetNumberFormat(TextCounter::NumberFormat()); }

    UIPlayerPlate& plate = Find<UIPlayerPlate>("plate");
    const std::vector<UIResultHero*> heroes = FindAll<UIResultHero>();
    TextCounter& score = Find<TextCounter>("score");
    Node& win = Find("win");
    Node& lose = Find("lose");
};
