#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// A basket on each board scatters flowers when it is tapped full, and costs a combo step while it is refilling.
class TrialSpring : public TrialMode {
public:
    static constexpr int FLOWERS_PER_BASKET = 3;

    void OnFieldInit(Field& field) override;
    void OnFieldClearTiles(Field& field, const TileList& clearTiles) override;
    void OnSkillActivated(const SkillData& skill, Player& player) override;

    const ElementData* elementBasket = nullptr;
    const SkillData* skillBasket = nullptr;
    // The seconds that a refill takes.
    float minTime = 0;
    float maxTime = 0;
    int scoreRatio = 0;  ///< For each flower.
    int winMedals = 0;

    /// The local basket has become full, or empty.
    Event<bool> onBasketChange;

private:
    void Parameters(SkillReader& r) override;
    void OnWin(GameReward& reward) override { AddMedals(reward, winMedals); }

    void ResetTimer(Player& player);
    static void CreateFlowers(Field& field);
};
