#pragma once

#include "engine/ui/Image.h"
#include "heroes/ui/UICard.h"
#include "shell/widgets/TextCounter.h"

struct GameReward;

/// The one item that a match can give besides currencies: a chest, hero cards or a gift.
class UIResultRewardItem : public Node {
public:
    /// Shows the first of the three that the reward holds, or an empty slot.
    void Init(const GameReward& reward);

private:
    void Awake() override;

    void ShowCard(const HeroData& hero);
    void ShowIcon(const std::string& picture);
    void ShowCount(int amount);

    Node& frame = Find("frame");
    UICard& card = Find<UICard>("card");
    Node& x2Cards = Find("x2Cards");
    Image& icon = Find<Image>("icon");
    TextCounter& count = Find<TextCounter>("count");
};
