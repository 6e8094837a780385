#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// Four bushes on each board hide three eggs between them. A bush's eggs are its tile's `BombCount`.
class TrialEggHunt : public TrialMode {
public:
    void OnFieldInit(Field& field) override { ResetBushes(field); }
    void OnFieldIdle(Field& field) override;
    void OnFieldClearTiles(Field& field, const TileList& clearTiles) override;

    const ElementData* element = nullptr;  ///< An empty bush.
    const ElementData* elementEgg = nullptr;
    const SkillData* skill = nullptr;
    int scoreBonus = 0;  ///< For each egg.
    std::string tileEffect1Asset;
    std::string tileEffect2Asset;

private:
    void Parameters(SkillReader& r) override;

    void ResetBushes(Field& field) const;
    void AssignBush(Tile& tile, int count) const;
    bool HasEggs(const Tile& tile) const { return tile.Skill() == skill && tile.BombCount() > 0; }
};
