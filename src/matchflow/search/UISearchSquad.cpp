/*
 * Fills the plate and one card per hero, then holds the reveal clip's pose until Reveal plays it.
 */
#include "matchflow/search/UISearchSquad.h"

#include "match/players/Player.h"

REGISTER_NODE(UISearchSquad);

void UISearchSquad::Init(const Player& player) {
    plate.Init(player);
    heroes.Populate<UISearchPlayer>(player.Heroes(), [](UISearchPlayer& card, const Hero* hero) { card.Init(*hero); });
    SampleClip("reveal");
}
