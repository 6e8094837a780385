#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Geometry.h"

struct ElementData;
class Field;
class Node;
class SkillData;

/// One cell of a board. Cells never move: when a tile falls or is swapped, its content passes from cell to cell.
/// A plain cell shows nothing and has no falls; the cells that the player sees are `TileLocal`.
class Tile {
public:
    enum class State { IDLE, MOVE };

    Tile(Field& field, Vec2i position) : field(field), position(position) {}
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;
    virtual ~Tile() = default;

    /// Column from the left and row from the bottom.
    Vec2i Position() const { return position; }

    /// Null in an empty cell.
    const ElementData* Element() const { return content.element; }
    void SetElement(const ElementData* element) { content.element = element; }
    const SkillData* Skill() const { return content.skill; }
    /// Puts `skill` here as newly arrived; null takes the skill away.
    virtual void AssignSkill(const SkillData* skill);
    /// The clearing taps for which the skill has waited.
    int SkillCount() const { return content.skillCount; }
    void SetSkillCount(int value) { content.skillCount = value; }
    /// The match time at which the skill arrived.
    TimeSpan SkillTime() const { return content.skillTime; }
    /// The charge of a board piece.
    int BombCount() const { return content.bombCount; }
    void SetBombCount(int value) { content.bombCount = value; }
    bool IsFlower() const { return content.isFlower; }
    void SetIsFlower(bool value) { content.isFlower = value; }

    /// Points of its own that clearing this tile adds.
    int ScoreValue() const { return content.scoreValue; }
    void SetScoreValue(int value) { content.scoreValue = value; }
    /// Its own multiplier, which counts only above 1.
    float ScoreBonus() const { return content.scoreBonus; }
    void SetScoreBonus(float value) { content.scoreBonus = value; }
    /// The share of the player's score that clearing this tile adds.
    float ScoreRatio() const { return content.scoreRatio; }
    void SetScoreRatio(float value) { content.scoreRatio = value; }

    /// Marked to be destroyed by the clear that is being resolved.
    bool IsClear() const { return isClear; }
    void SetIsClear(bool value) { isClear = value; }
    /// Holds one of the dealt colours.
    bool IsBasic() const;
    bool IsBomb() const;
    /// Not cleared, basic, without a skill and no flower: where a skill may land.
    bool IsSimple() const;
    /// Not cleared, basic, and without a skill that must be fired: what a skill may act on.
    bool IsSkillActable() const;
    /// Not cleared yet, and of an element that can be.
    bool IsClearable() const;
    /// Carries a skill that makes it more than an ordinary tile.
    bool HasFiringSkill() const;
    bool IsIdle() const { return state == State::IDLE; }
    bool IsMoving() const { return state == State::MOVE; }

    /// A tap: `byPlayer` for a real finger, and not for a ghost, the bot or autoplay.
    void Click(bool byPlayer);
    /// Empties the cell without any animation.
    void Clear();
    void Swap(Tile& src);
    /// Takes the content of `src`, which falls here and leaves `src` empty.
    void ReplaceWith(Tile& src);

    /// Rows upward, and within a row from right to left.
    static bool SortByPosition(const Tile* a, const Tile* b);
    /// The skill that arrived first comes first.
    static bool SortBySkillTime(const Tile* a, const Tile* b);

    /// Deals a fresh random tile for a new match.
    virtual void Restart();
    virtual void Destroy() { Clear(); }

    // What only a rendered cell does. An effect is the address of a skeleton; an empty one plays nothing.
    /// Starts a fall from that place on the board.
    virtual void MoveFrom(Vec2i /*from*/) {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void SetGray(bool /*isGray*/) {}
    virtual void StartClearAnim(const std::string& /*effect*/) {}
    virtual void PlayEffect(const std::string& /*effect*/) {}
    virtual void PlayEffectParticle(const std::string& /*effect*/, const Tile& /*start*/) {}
    /// The `TileView` that draws this cell, or null while nothing does.
    virtual Node* GetNode() const { return nullptr; }

protected:
    /// The content of `src` has fallen here, and the effects that play on it follow.
    virtual void SwapEffectTarget(const Tile& /*src*/) {}

    Field& field;
    State state = State::IDLE;

private:
    struct Content {
        const ElementData* element = nullptr;
        const SkillData* skill = nullptr;
        int skillCount = 0;
        TimeSpan skillTime;
        int scoreValue = 0;
        float scoreBonus = 1;
        float scoreRatio = 0;
        int bombCount = 0;
        bool isFlower = false;
    };

    Vec2i position;
    Content content;
    bool isClear = false;
};

using TileList = std::vector<Tile*>;
