#pragma once

#include <functional>
#include <optional>
#include <string>

#include "match/MatchView.h"
#include "match/board/FieldEffects.h"
#include "match/board/Tile.h"

class SkillReader;

/// What a hero's full energy bar buys, or how a piece of a timed event behaves. One object serves both boards and
/// every match, so a skill keeps no state: that lives on the tile, the board, the player or the hero.
class SkillData {
public:
    virtual ~SkillData() = default;

    /// Sets the skill up for one player's match. Both players know their enemy by then.
    virtual void Init(Player& player) const;
    /// The hero's energy bar is full.
    virtual void Add(Player& /*player*/) const {}
    /// The skill fires, from `tile` or, for the few that can, from no tile.
    virtual void Activate(Player& /*player*/, Tile* /*tile*/) const {}
    /// Tiles are being cleared on the board where `tile`, a bomb piece, carries this skill.
    virtual void OnClearTiles(Player& /*player*/, Tile& /*tile*/, const TileList& /*clearTiles*/) const {}

    /// Lists the parameters that content/definitions/skills.json sets.
    void Fields(SkillReader& r);

    std::string id;
    std::string icon;
    std::string profilePicture;
    std::string effectPrefab;         ///< Plays where the skill fires.
    std::string effectTilePrefab;     ///< Plays on each tile that the skill picks.
    std::string fieldEffect;          ///< Plays over the whole board.
    bool isSimpleTile = false;        ///< Its tile is tapped, picked and swept like an ordinary one.
    bool ignoreByLogHandler = false;  ///< Ghosts never tap its tile on purpose.
    bool countTurns = false;          ///< Its tile counts the taps it waits, which tells ghosts how soon to fire it.

protected:
    using TileTest = std::function<bool(const Tile&)>;

    /// How long after a skill fires its hero's pose lands, for the shakes that wait for it.
    static constexpr float WIND_UP_SECONDS = 0.4f;

    virtual void Parameters(SkillReader&) {}
    /// Which of the board's effects `fieldEffect` is, for the skills that have one.
    virtual std::optional<FieldEffect> GetFieldEffect() const { return std::nullopt; }

    /// Puts the skill on a random one of `candidates`, turned into `element` if that is given. Null without candidates.
    Tile* Place(const TileList& candidates, const ElementData* element = nullptr) const;
    /// Uses up one of the enemy's blocks, if there is one, and lets the skill on `tile` fizzle.
    static bool ConsumeBlock(Player& player, Tile& tile);
    /// The skill's hero strikes a pose, and the use is counted.
    void PlayAbility(Player& player) const;
    void PlayEffectHeroStats(Player& player, float duration = MatchView::ONCE) const;
    void StopEffectHeroStats(Player& player) const;
    /// Tells the running event, if any, that the skill has fired.
    void ReportToTrial(Player& player) const;
    /// The id of the skin that the skill's hero wears.
    std::string GetHeroSkin(const Player& player) const;

    /// Enqueues one clear of these tiles.
    static void Clear(Player& player, TileList tiles);
    /// Enqueues one clear of the clearable tiles that pass `test`.
    static void ClearWhere(Player& player, const TileTest& test);
    /// Enqueues one clear of these tiles, and plays `effectTilePrefab` on each.
    void Strike(Player& player, TileList targets) const;
    /// Up to `count` different tiles of `candidates`, drawn at random.
    static TileList Draw(TileList candidates, int count);
    /// Whether two cells are no more than `radius` columns and rows apart.
    static bool IsWithin(const Tile& a, const Tile& b, int radius);
    /// That share of the player's score, without its fraction.
    static int ShareOfScore(const Player& player, float share);
    static MatchView& View();
};

/// A hero skill that lands on a tile and fires when that tile is cleared, unless the enemy has blocked it.
class TileSkill : public SkillData {
public:
    void Add(Player& player) const final;
    void Activate(Player& player, Tile* tile) const final;

protected:
    /// The simple tiles on which the skill may land: by default those at which `CanLandAt` holds.
    virtual TileList GetCandidates(const Field& field) const;
    virtual bool CanLandAt(Vec2i /*position*/) const { return true; }
    /// What the skill does. The hero's pose, the effects and the report to the event follow.
    virtual void Fire(Player& player, Tile& tile) const = 0;
    /// The cell on which `effectPrefab` is centred.
    virtual Tile& GetEffectTile(const Field& /*field*/, Tile& tile) const { return tile; }
    /// For how long the hero's energy bar lights up.
    virtual float GetDuration() const { return MatchView::ONCE; }
};

/// A hero skill that fires the moment the bar is full.
class InstantSkill : public SkillData {
public:
    void Add(Player& player) const final { Activate(player, nullptr); }
};
