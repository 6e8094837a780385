/*
 * Gives each board a task: clear tiles of one element until a goal is reached. A finished task is
 * replaced by the next, and a random spell scores and clears part of the board. Events, sound and
 * shaking are for the local board alone.
 */
#include "matchflow/events/modes/tasks/TrialMagic.h"

#include "core/GameData.h"
#include "core/services/SfxPlayer.h"
#include "engine/base/Random.h"
#include "match/GamePlay.h"
#include "match/skills/SkillReader.h"

namespace {

using Spell = TrialMagic::Spell;

Spell DrawSpell() {
    // One draw against rising limits: the first three spells have a chance of 30% each and FLOOD
    // the last 10%.
    const float drawn = Random::Value();
    if (drawn < 0.3f) return Spell::GEYSER;
    if (drawn < 0.6f) return Spell::TRIDENT;
    return drawn < 0.9f ? Spell::COLOR : Spell::FLOOD;
}

bool Reaches(Spell spell, const Tile& tile, const ElementData* color) {
    const int offCentre = std::abs(tile.Position().x - Field::size.x / 2);
    const int row = tile.Position().y;
    switch (spell) {
        case Spell::GEYSER: return offCentre <= 1;
        // The middle column plus two rising arms: on a board seven wide, these are row 2 in
        // columns 1 and 5 and row 3 in columns 0 and 6.
        case Spell::TRIDENT: return offCentre == 0 || (offCentre >= 2 && row == offCentre);
        case Spell::COLOR: return tile.Element() == color;
        // The two bottom rows and the five middle columns.
        case Spell::FLOOD: return row <= 1 || offCentre <= 2;
    }
    return false;
}

}  // namespace

void TrialMagic::Parameters(SkillReader& r) {
    r("elementEmpty", elementEmpty)("effectScores", effectScores)("effectSfx", effectSfx);
    r("goalMin", goalMin)("goalMax", goalMax)("deltaMin", deltaMin)("deltaMax", deltaMax);
}

void TrialMagic::OnFieldInit(Field& field) {
    for (Tile* tile : GetPedestal(field)) SetPiece(*tile, elementEmpty);
    InitTask(tasks[field.GetPlayer()]);
}

void TrialMagic::InitTask(Task& task) const {
    const GameData& gameData = GameData::Instance();
    // A new task takes the element already announced as next. Only the first one, which has no
    // element yet, draws its own.
    task.element = task.element ? task.nextElement : gameData.GetRandomElement();
    task.nextElement = gameData.GetRandomElement(task.element);
    task.goal = DrawBetween(goalMin, goalMax);
    task.count = 0;
}

void TrialMagic::UpdateTask(Task& task, const TileList& clearTiles) const {
    for (const Tile* tile : clearTiles) {
        // Each matching tile adds its own random amount: with deltas from 1 to 3, four tiles add
        // between 4 and 12.
        if (tile->Element() == task.element) task.count += DrawBetween(deltaMin, deltaMax);
    }
}

void TrialMagic::OnFieldClearTiles(Field& field, const TileList& clearTiles) {
    Task& task = tasks[field.GetPlayer()];
    UpdateTask(task, clearTiles);
    // Raised before a finished task is replaced, so listeners can still see the count that met the
    // goal.
    if (IsLocal(field)) onProgress();
    if (!task.IsDone()) return;
    // The count restarts at zero, without any surplus. Since this comes before the effect, a COLOR
    // spell clears the element of the new task.
    InitTask(task);
    ApplyEffect(field, task);
    CountMedals(field.GetPlayer());
}

void TrialMagic::ApplyEffect(Field& field, const Task& task) {
    const Spell spell = DrawSpell();
    const auto index = static_cast<size_t>(spell);
    // The spell's number is the index into both effect lists, so each needs an entry for every
    // spell, in the order of the enum; at() throws if one is too short.
    field.GetPlayer().AddScore(effectScores.at(index));
    const auto isHit = [&](const Tile& tile) { return tile.IsClearable() && Reaches(spell, tile, task.element); };
    field.ClearActions().Enqueue(ActionClear(field.Select(isHit)));
    if (!IsLocal(field)) return;
    onSpell(spell);
    SfxPlayer::Instance().PlaySound(effectSfx.at(index));
    GamePlay::Instance().View().ShakeArenaHard(0);
}
