#include "matchflow/ui/UIPlayerPlate.h"

#include "match/players/Player.h"

REGISTER_NODE(UIPlayerPlate);

void UIPlayerPlate::Init(const Player& player) {
    // An empty record has the default look, which is that of an opponent who has none.
    playerIcon.Init(player.GetLog() ? *player.GetLog() : GameLog());
    playerName.SetLiteral(player.Name());
    strength.SetText(Format("{} {}", Tr("FrameSquad.SquadPower"), RoundToInt(player.Strength())));
}
