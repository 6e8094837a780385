#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/tower/TowerReward.h"

/// One of a floor's four cards. It lies where its layout puts it, and the shuffle gathers the cards at (0, 0).
class UITowerCard : public Button {
public:
    /// Shows `face`, which need not be the card's own, then turns over and shuffles. It can be picked after that.
    /// It is dealt to `place`, or to where its layout puts it.
    void Init(const TowerReward& real, const TowerReward& face, std::optional<Vec2> place = std::nullopt);
    /// Comes forward and turns over; then runs `onOpen`.
    Routine OpenAsChosen(Vec2 position, Action onOpen);
    /// Steps aside and shows what the player missed.
    Routine OpenAsRemaining(Vec2 position);

    const TowerReward& Reward() const { return reward; }

private:
    void Awake() override { homePosition = AnchoredPosition(); }
    /// A card that cannot be picked yet keeps its colours.
    void OnStateChange() override {}

    Routine Shuffle();
    Routine Reveal(Vec2 position, float size);
    void Flip(float size, Action swapSides);
    void SetReward(const TowerReward& shown);

    Image& front = Find<Image>("front");
    Image& icon = Find<Image>("icon");
    Text& rewardCount = Find<Text>("rewardCount");
    Node& shirt = Find("shirt");
    Vec2 homePosition;
    Vec2 startPosition;  ///< Where it was dealt.
    TowerReward reward;
};
