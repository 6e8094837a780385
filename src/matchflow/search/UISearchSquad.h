#pragma once

#include "matchflow/search/UISearchPlayer.h"
#include "matchflow/ui/UIPlayerPlate.h"

/// One player's half of the search screen.
class UISearchSquad : public Node {
public:
    /// The hero cards stay out of sight until `Reveal`.
    void Init(const Player& player);
    void Reveal() { PlayClip("reveal"); }

private:
    UIPlayerPlate& plate = Find<UIPlayerPlate>("plate");
    Node& heroes = Find("heroes");
};
