#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// One toy after another asks the local player for some tiles of one colour.
class TrialTrickery : public TrialMode {
public:
    static constexpr int TOYS_COUNT = 3;

    struct Target {
        const ElementData* tile = nullptr;
        int toy = -1;
        int count = 0;  ///< The tiles still to clear.
    };

    void OnFieldInit(Field& field) override;
    void OnFieldClearTiles(Field& field, const TileList& clearTiles) override;

    int minCount = 0;
    int maxCount = 0;
    std::vector<const ElementData*> tiles;

    Target target;
    /// The count has fallen, or the target is a new one.
    Event<> onTargetChange;

private:
    void Parameters(SkillReader& r) override;

    /// Draws a target whose colour and toy both differ from the last one's.
    void InitTiles();
};
