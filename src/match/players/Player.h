#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/player/TimedBonus.h"
#include "core/services/Timer.h"
#include "engine/base/Actor.h"
#include "engine/base/Event.h"
#include "match/board/Field.h"
#include "match/players/CountBonus.h"
#include "match/players/LogHandler.h"
#include "match/record/GameLog.h"
#include "match/record/GameStatistics.h"

class Hero;

/// One side of a duel: a board, three heroes, a score and a combo. As it stands it is the device's player; the
/// opponents derive from it. Everything stays readable after a match, until the next `Init`.
class Player : public Actor {
public:
    explicit Player(Field::Cells cells) : field(*this, cells) {}

    virtual void Init();
    /// The match clock has started.
    void Launch();
    void DeInit();
    /// One frame of a running match.
    virtual void Quant(float deltaTime);

    bool IsLocal() const;
    const std::string& Name() const { return name; }
    const std::string& Frame() const { return frame; }
    const std::string& Avatar() const { return avatar; }
    const std::string& Flag() const { return flag; }
    float Strength() const;
    const std::vector<Hero*>& Heroes() const { return heroes; }
    /// The first hero who has that skill, or null.
    Hero* FindHero(const SkillData* skill) const;
    bool HasHeroOf(const ElementData* element) const;
    GameStatistics& Stats() { return stats; }
    const GameStatistics& Stats() const { return stats; }

    /// The record that this player is played from, or null. A remote opponent is given it before `Init`.
    const GameLog* GetLog() const { return log ? &*log : nullptr; }
    void SetLog(std::optional<GameLog> value) { log = std::move(value); }
    bool IsAutoplay() const { return isAutoplay; }
    void SetIsAutoplay(bool value);
    /// Whether autoplay was on at any time in this match.
    bool UsedAutoplay() const { return usedAutoplay; }

    // The score. It never falls below 0.
    int Score() const { return score; }
    /// A loss draws on the shield first. `isStolen` marks points that came from the other side's play.
    void AddScore(int value, bool isStolen = false);
    int ScoreShield() const { return scoreShield; }
    void AddScoreShield(int value) { scoreShield += value; }
    /// Turns the tiles of one clear into score and hero energy.
    void OnTilesDestroyed(const TileList& tiles);

    // The combo: quick clearing taps raise it; a miss, or in later arenas a pause, lowers it.
    float AccuracyModifier() const;
    int AccuracyModifierIdx() const { return accuracyModifierIdx; }
    void IncrAccuracyModifier();
    void DecrAccuracyModifier();
    void ResetAccuracyModifier();

    /// How many of this player's coming skill tiles will fizzle.
    int DisableSkillActivatorCount() const { return disableSkillActivatorCount; }
    void SetDisableSkillActivatorCount(int value) { disableSkillActivatorCount = value; }
    /// Hides the hint and starts waiting for the next one.
    void ResetIdleTimer();

    Field field;
    Player* enemy = nullptr;
    CountBonus simpleTileScoreBonus;  ///< Multiplies the tiles that have no multiplier of their own, for some taps.
    TimedBonus scoreBonus;            ///< Multiplies every tile.
    TimedBonus stealBonus;            ///< Copies the enemy's gains, unless the enemy's runs too.
    Timer basketTimer;                ///< For the spring event; it runs with the match.

    /// The new score, the change, and whether it was stolen.
    Event<int, int, bool> onScoreChange;
    /// How many tiles one clear destroyed.
    Event<int> onTilesDestroyed;
    /// The combo's step, whether it changed or not.
    Event<int> onAccuracyModifierChange;
    /// One clear has taken every tile of the local board.
    Event<> onTotalAnnihilation;
    Event<> onAutoplayChange;

protected:
    virtual void InitAutolog();
    virtual void InitHeroes();
    virtual void InitCollectionBonuses();
    virtual void InitAccuracyModifierTable();

    void AddHero(Hero& hero);
    void UseAccuracyTable(bool isElevated);

    std::string name;
    std::string frame;
    std::string avatar;
    std::string flag;
    /// Shared with `Stats`.
    const std::shared_ptr<ElementBonuses> collectionBonuses = std::make_shared<ElementBonuses>();

private:
    void UpdateAccuracyTimer(float deltaTime);
    void ShowAccuracy(float backTimer);
    Routine DoSnapshot();
    Routine IncrEnergy();
    Routine PvE_BlockEnergy();

    void AddScore(const TileList& tiles);
    float GetTilesScore(const TileList& tiles) const;
    void PlayAttack(const ElementData* element);
    void AddEnergy(const TileList& tiles);
    void AnnounceClear(const TileList& tiles);
    void PayForSkillTiles(const TileList& tiles);

    std::vector<Hero*> heroes;
    GameStatistics stats;
    int score = 0;
    int scoreShield = 0;
    int disableSkillActivatorCount = 0;
    // One campaign arena blocks the energy from matched tiles and the energy per second by turns.
    bool isEPM_Blocked = false;
    bool isEPS_Blocked = false;

    const std::vector<float>* accuracyModifierTable = nullptr;
    int accuracyModifierIdx = 0;
    float accuracyModifierTimer = 0;
    Timer idleTimer;

    std::optional<GameLog> log;
    LogHandler logHandler{*this};
    bool isAutoplay = false;
    bool usedAutoplay = false;
};
