#pragma once

#include "engine/ui/Text.h"

class Hero;

/// One of a hero's numbers, chosen by the attribute `stat`, and what the next level adds to it.
class UIProfileStat : public Node {
public:
    enum class Stat { CCM, SCM, EPM, EPS, COST, SPEED };

    float GetValue(const Hero& hero) const;
    /// The value at the next level.
    float GetUpgradeValue(const Hero& hero) const;
    void Refresh(const Hero& hero);

protected:
    void Configure(Attributes& attributes) override;

private:
    Text& value = Find<Text>("value");
    Text& upgradeValue = Find<Text>("upgradeValue");
    Stat stat = Stat::CCM;
};

/// Any arrangement of `UIProfileStat`s, all about one hero.
class UIProfileStatsPage : public Node {
public:
    void Refresh(const Hero& hero);
};
