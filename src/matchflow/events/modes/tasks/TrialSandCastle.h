#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// A race in waves: both players get the same two orders of tiles, and the first to fill both wins the wave.
class TrialSandCastle : public TrialMode {
public:
    /// What one player still has to clear in this wave.
    class Tasks {
    public:
        struct Task {
            const ElementData* tile = nullptr;
            int count = 0;
        };

        void AddTask(const ElementData* tile, int count);
        void Refresh(const TileList& clearTiles);
        const std::vector<Task>& List() const { return tasks; }
        bool IsDone() const { return Remaining() == 0; }
        float Progress() const { return Fraction(initialCount - Remaining(), initialCount); }

    private:
        int Remaining() const;

        std::vector<Task> tasks;
        int initialCount = 0;
    };

    void OnFieldInit(Field& field) override;
    void OnFieldLaunch(Field& field) override;
    void OnFieldClearTiles(Field& field, const TileList& clearTiles) override;
    void OnFieldDeInit(Field&) override { StopAllRoutines(); }

    /// Whether either player has won this wave.
    bool IsDecided() const { return tasks.local.IsDone() || tasks.remote.IsDone(); }
    /// The seconds until the wave breaks.
    float TimeLeft() const { return std::max(timer, 0.0f); }

    int minCount = 0;
    int maxCount = 0;
    std::vector<const ElementData*> tiles;

    PerBoard<Tasks> tasks;
    Event<> onTasksChange;
    Event<> onWave;

private:
    void Parameters(SkillReader& r) override;

    void InitTasks();
    Routine StartTimer();

    float timer = 0;
};
