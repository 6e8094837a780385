#pragma once

#include "engine/ui/Text.h"
#include "shell/identity/UIPlayerIcon.h"

class Player;

/// Who plays one side of a duel: their icon, name and squad power.
class UIPlayerPlate : public Node {
public:
    void Init(const Player& player);

private:
    UIPlayerIcon& playerIcon = Find<UIPlayerIcon>("playerIcon");
    Text& playerName = Find<Text>("playerName");
    Text& strength = Find<Text>("strength");
};
