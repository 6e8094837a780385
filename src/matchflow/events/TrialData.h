#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Actor.h"
#include "matchflow/events/SpinReward.h"

class Field;
class Player;
class SkillData;
class Tile;
struct GameReward;

/// What the title data says about one event mode.
struct TrialSettings {
    std::string id;
    float enemyScoreModifier = 0;
    std::vector<SpinReward> spins;

    void Fields(Record& r);
};

/// The rules of one timed event. One object serves both boards of every match, so a mode keeps what it knows about a
/// board under that board. The hooks run for both boards alike.
class TrialData : public Actor {
public:
    /// Reads the id and the art. A mode with values of its own extends it.
    virtual void Fields(Record& r);

    void Init(const TrialSettings& settings);
    /// Zeroes `medalsCount` and prepares the board; the local board comes first.
    void Init(Field& field);
    /// Turns the match into medals.
    void OnGameEnd(bool isVictory, GameReward& reward);

    /// The address of one of the festival's pictures.
    std::string Art(std::string_view name) const { return "events/" + id + "/" + std::string(name); }
    /// The factor on the opponent's tile scores.
    float EnemyScoreModifier() const { return enemyScoreModifier; }
    void SetEnemyScoreModifier(float value) { enemyScoreModifier = value; }
    std::vector<SpinReward>& SpinRewards() { return spinRewards; }
    const std::vector<SpinReward>& SpinRewards() const { return spinRewards; }

    /// The match is being set up, and the heroes' skills are ready.
    virtual void OnFieldInit(Field& /*field*/) {}
    /// The match was left, and the board is hidden.
    virtual void OnFieldDeInit(Field& /*field*/) {}
    /// The match clock starts.
    virtual void OnFieldLaunch(Field& /*field*/) {}
    /// Every frame in which the board rests, before it resolves pending clears.
    virtual void OnFieldIdle(Field& /*field*/) {}
    /// New tiles have filled the gaps; a deadlock is not removed yet.
    virtual void OnFieldFillTiles(Field& /*field*/) {}
    /// These tiles are marked clear and not scored yet.
    virtual void OnFieldClearTiles(Field& /*field*/, const std::vector<Tile*>& /*clearTiles*/) {}
    /// Time is up, and the remaining skill tiles are about to fire.
    virtual void OnFieldCleanupStart(Field& /*field*/) {}
    virtual void OnFieldCleanupDone(Field& /*field*/) {}
    virtual void OnSkillActivated(const SkillData& /*skill*/, Player& /*player*/) {}

    std::string id;
    // An empty address leaves the arena's own art or music in place.
    std::string arena;
    std::string arenaMusic;
    std::string arenaShadow;
    std::string banner;
    int medalsCount = 0;  ///< Whatever the mode counts towards medals in the running match.

protected:
    /// Adds the medals of the match, before the skins bonus.
    virtual void AddReward(GameReward& reward) = 0;
    virtual void OnWin(GameReward& /*reward*/) {}
    virtual void OnLose(GameReward& /*reward*/) {}

private:
    float enemyScoreModifier = 1;
    std::vector<SpinReward> spinRewards;
};
