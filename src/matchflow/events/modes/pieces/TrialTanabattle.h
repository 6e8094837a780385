#pragma once

#include "matchflow/events/modes/TrialMode.h"

/// Every column of the local board holds a special tile, which clears the column when it reaches the bottom.
class TrialTanabattle : public TrialMode {
public:
    void OnFieldInit(Field& field) override;
    void OnFieldIdle(Field& field) override;
    void OnFieldFillTiles(Field& field) override;
    void OnFieldCleanupDone(Field& field) override;

    const ElementData* element = nullptr;

protected:
    void Parameters(SkillReader& r) override;
    /// Once, however many columns go together.
    virtual void OnEventTilesClear(Field& field);

private:
    void InitTiles(Field& field) const;
};

/// The same, and clearing columns scores.
class TrialLeafFall : public TrialTanabattle {
public:
    int matchScore = 0;

private:
    void Parameters(SkillReader& r) override;
    void OnEventTilesClear(Field& field) override;
};

/// The same at another festival.
class TrialWaterTiger : public TrialTanabattle {};
