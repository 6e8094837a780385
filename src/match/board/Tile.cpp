/*
 * Implements a cell whose content is copied or swapped as one block, while its position, clear
 * mark and movement state stay with the cell. The tests on a tile combine that content with the
 * clear mark and the game's element list.
 */
#include "match/board/Tile.h"

#include <algorithm>

#include "core/GameData.h"
#include "match/GamePlay.h"
#include "match/skills/SkillData.h"

void Tile::AssignSkill(const SkillData* skill) {
    content.skill = skill;
    content.skillCount = 0;
    // Stamped on each assignment, since SortBySkillTime orders skills by it.
    content.skillTime = GamePlay::Instance().TimeElapsed();
}

bool Tile::IsBasic() const {
    const auto& elements = GameData::Instance().elements;
    return std::ranges::find(elements, content.element) != elements.end();
}

bool Tile::IsBomb() const {
    return content.element && content.element->isBomb;
}

bool Tile::IsSimple() const {
    return !isClear && IsBasic() && !content.skill && !content.isFlower;
}

bool Tile::IsSkillActable() const {
    return !isClear && IsBasic() && !HasFiringSkill();
}

bool Tile::IsClearable() const {
    return !isClear && content.element && content.element->canClear;
}

bool Tile::HasFiringSkill() const {
    return content.skill && !content.skill->isSimpleTile;
}

void Tile::Click(bool byPlayer) {
    field.OnTileClick(*this, byPlayer);
}

void Tile::Clear() {
    content = {};
    isClear = false;
}

void Tile::Restart() {
    Clear();
    content.element = GameData::Instance().GetRandomElement();
    state = State::IDLE;
}

void Tile::Swap(Tile& src) {
    std::swap(content, src.content);
}

void Tile::ReplaceWith(Tile& src) {
    content = src.content;
    // The effects are handed over before the source is emptied, and the fall starts last, from the
    // source's position.
    SwapEffectTarget(src);
    src.Clear();
    MoveFrom(src.position);
}

bool Tile::SortByPosition(const Tile* a, const Tile* b) {
    // Row 0 comes before row 1, and within a row column 5 comes before column 4.
    return a->position.y != b->position.y ? a->position.y < b->position.y : a->position.x > b->position.x;
}

bool Tile::SortBySkillTime(const Tile* a, const Tile* b) {
    return a->SkillTime() < b->SkillTime();
}
