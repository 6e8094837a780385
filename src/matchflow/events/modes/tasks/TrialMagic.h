#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// A cauldron on each board asks for tiles of one colour. Filled, it casts a spell and asks for the next colour.
/// A victory pays the medals twice.
class TrialMagic : public TrialMode {
public:
    struct Task {
        bool IsDone() const { return count >= goal; }

        const ElementData* element = nullptr;
        const ElementData* nextElement = nullptr;
        int goal = 0;
        int count = 0;
    };

    /// The shapes that the cauldron clears: the columns above it, a trident, the new colour, or nearly everything.
    enum class Spell { GEYSER, TRIDENT, COLOR, FLOOD };

    void OnFieldInit(Field& field) override;
    void OnFieldClearTiles(Field& field, const TileList& clearTiles) override;

    const ElementData* elementEmpty = nullptr;
    int goalMin = 0;
    int goalMax = 0;
    // What one tile of the colour adds.
    int deltaMin = 0;
    int deltaMax = 0;
    // By spell.
    std::vector<int> effectScores;
    std::vector<std::string> effectSfx;

    /// Each board's run of colours carries on from match to match.
    PerBoard<Task> tasks;
    /// The local board has cleared tiles, of the right colour or not.
    Event<> onProgress;
    /// The local cauldron has cast a spell, and has its next task already.
    Event<Spell> onSpell;

private:
    void Parameters(SkillReader& r) override;
    void OnWin(GameReward& reward) override { AddReward(reward); }

    void InitTask(Task& task) const;
    void UpdateTask(Task& task, const TileList& clearTiles) const;
    void ApplyEffect(Field& field, const Task& task);
};
