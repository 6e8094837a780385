/*
 * Adds a timed fall to the plain cell and reports its events to the board's view. MoveFrom sets
 * the offset, Update shrinks it to zero, and the landing is then announced.
 */
#include "match/board/TileLocal.h"

#include "core/definitions/ElementData.h"
#include "match/board/Field.h"

void TileLocal::AssignSkill(const SkillData* skill) {
    Tile::AssignSkill(skill);
    if (skill) field.View().OnSkillPlaced(*this);
}

void TileLocal::Restart() {
    Tile::Restart();
    // The base call has already made the cell idle, so a leftover offset would never shrink.
    fallOffset = {};
    isGray = false;
}

void TileLocal::Destroy() {
    // The animation is chosen and the view told before Clear, which wipes the element and the
    // flower flag.
    if (Element()) StartClearAnim(IsFlower() ? Element()->flowerClearAnim : Element()->clearAnim);
    field.View().OnTileDestroyed(*this);
    Clear();
}

void TileLocal::MoveFrom(Vec2i from) {
    // Falling from row 7 to row 5 gives an offset of (0, 2).
    const Vec2i distance = from - Position();
    fallOffset = {static_cast<float>(distance.x), static_cast<float>(distance.y)};
    state = State::MOVE;
}

void TileLocal::Update(float deltaTime) {
    if (!IsMoving()) return;
    fallOffset = MoveTowards(fallOffset, {}, deltaTime * Field::DROP_SPEED);
    if (fallOffset != Vec2{}) return;
    state = State::IDLE;
    field.View().OnTileLanded(*this);
}

void TileLocal::StartClearAnim(const std::string& effect) {
    if (!effect.empty()) field.View().PlayClearAnim(*this, effect);
}

void TileLocal::PlayEffect(const std::string& effect) {
    if (!effect.empty()) field.View().PlayTileEffect(*this, effect);
}

void TileLocal::PlayEffectParticle(const std::string& effect, const Tile& start) {
    if (!effect.empty()) field.View().PlayParticle(start, *this, effect);
}

Node* TileLocal::GetNode() const {
    return field.View().GetTileNode(*this);
}

void TileLocal::SwapEffectTarget(const Tile& src) {
    field.View().OnTileDropped(src, *this);
}
