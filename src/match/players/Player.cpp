// A player's life through a match, and the combo. Score and energy are in PlayerScore.cpp.

#include "match/players/Player.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/base/Random.h"
#include "heroes/personalization/Personalization.h"
#include "match/GamePlay.h"
#include "match/players/PveRule.h"
#include "matchflow/tutorial/Tutorial.h"

namespace {

/// How long the combo waits for the next clearing tap.
constexpr float COMBO_SECONDS = 1.2f;
constexpr float HINT_SECONDS = 3;
constexpr float SNAPSHOT_SECONDS = 0.98f;
constexpr float ENERGY_BLOCK_SECONDS = 10;

bool IsChargingAllowed() {
    return GamePlay::Instance().IsRunning() && !GamePlay::Instance().IsPreload();
}

Wait UntilUnpaused() {
    return Until([] { return !GamePlay::Instance().IsPaused(); });
}

}  // namespace

// The order matters: the log is chosen before the log handler starts, the heroes exist before the
// statistics copy them, and the bonuses are summed after the heroes are known. Subclasses change
// single steps through the virtual hooks.
void Player::Init() {
    const GamePlay& game = GamePlay::Instance();
    const Personalization& look = Personalization::Instance();
    field.Init();
    name = UserData::Instance().Name();
    frame = look.Frame();
    avatar = look.Avatar();
    flag = look.Flag();

    score = 0;
    scoreShield = 0;
    simpleTileScoreBonus.Reset();
    scoreBonus.Reset();
    stealBonus.Reset();
    disableSkillActivatorCount = 0;
    isEPM_Blocked = false;
    isEPS_Blocked = false;

    usedAutoplay = false;
    // The player's choice of autoplay carries over from the last match, but not into PvE or a
    // trial. SetIsAutoplay can raise usedAutoplay, so that flag is cleared just before.
    SetIsAutoplay(isAutoplay && !game.IsPvE() && !game.Trial());
    InitAutolog();
    logHandler.Init();

    heroes.clear();
    InitHeroes();
    stats = GameStatistics(*this);
    InitCollectionBonuses();
    // The assignment of a fresh GameStatistics replaced the whole object, so the shared map is
    // attached again here.
    stats.collectionBonuses = collectionBonuses;

    accuracyModifierIdx = 0;
    accuracyModifierTimer = 0;
    InitAccuracyModifierTable();
}

void Player::InitAutolog() {
    // PlayerBot inherits this and so plays from the device player's career; PlayerRemote overrides
    // it with nothing, to keep the record it was given.
    log = GameLog::FromCareer();
}

void Player::InitHeroes() {
    // These heroes belong to UserData; this class stores pointers and never deletes them.
    for (Hero* hero : UserData::Instance().Hand()) AddHero(*hero);
}

void Player::AddHero(Hero& hero) {
    hero.Init(*this);
    heroes.push_back(&hero);
}

void Player::InitCollectionBonuses() {
    *collectionBonuses = SumOwnedCollectionBonuses();
}

void Player::InitAccuracyModifierTable() {
    UseAccuracyTable(UserData::Instance().ElevatedAccuracyCount() > 0);
}

void Player::UseAccuracyTable(bool isElevated) {
    const GameData& gameData = GameData::Instance();
    accuracyModifierTable = isElevated ? &gameData.elevatedAccuracyModifiers : &gameData.normalAccuracyModifiers;
}

void Player::Launch() {
    StartRoutine(IncrEnergy());
    StartRoutine(DoSnapshot());
    if (IsUnder(PveRule::ENERGY_BLOCKS, *this)) StartRoutine(PvE_BlockEnergy());
    field.Launch();
    // Replaces the time taken when the statistics were constructed in Init, which is earlier than
    // the start of the clock.
    stats.time = UserData::Time();
    ResetIdleTimer();
    basketTimer.Stop();
}

void Player::DeInit() {
    field.DeInit();
    StopAllRoutines();
    // Taken after the routines have stopped, so DoSnapshot cannot add another one behind it.
    stats.AddSnapshot(*this);
}

void Player::Quant(float deltaTime) {
    scoreBonus.Update(deltaTime);
    stealBonus.Update(deltaTime);
    idleTimer.Update(deltaTime);
    basketTimer.Update(deltaTime);
    for (Hero* hero : heroes) {
        hero->energyBonus.Update(deltaTime);
        hero->epmBonus.Update(deltaTime);
        hero->epsBonus.Update(deltaTime);
    }
    UpdateAccuracyTimer(deltaTime);
    // Autoplay comes last, so it acts on bonuses and a combo already brought up to this frame.
    if (isAutoplay) logHandler.Update();
}

bool Player::IsLocal() const {
    return this == &GamePlay::Instance().Player1();
}

float Player::Strength() const {
    if (IsLocal()) return static_cast<float>(UserData::Instance().Strength());
    // Without a record the strength is 0; GetTilesScore adds 1 to it, so such a player's tiles
    // still earn group points.
    return log ? static_cast<float>(log->Strength()) : 0;
}

Hero* Player::FindHero(const SkillData* skill) const {
    const auto hero = std::ranges::find(heroes, skill, &Hero::Skill);
    return hero == heroes.end() ? nullptr : *hero;
}

bool Player::HasHeroOf(const ElementData* element) const {
    return std::ranges::find(heroes, element, &Hero::Element) != heroes.end();
}

void Player::SetIsAutoplay(bool value) {
    isAutoplay = value;
    // Stays true once set, even when autoplay is switched off again; Init clears it.
    usedAutoplay = usedAutoplay || value;
    onAutoplayChange();
}

void Player::ResetIdleTimer() {
    // A board that is not rendered needs no hint. On the others each call restarts the wait, so
    // the hint appears only after three seconds without a reset.
    if (!field.IsRendered()) return;
    field.HideMatch();
    idleTimer.Start(HINT_SECONDS, [this] { field.ShowMatch(); });
}

float Player::AccuracyModifier() const {
    return accuracyModifierTable ? accuracyModifierTable->at(accuracyModifierIdx) : 1;
}

void Player::IncrAccuracyModifier() {
    const int lastIdx = Count(*accuracyModifierTable) - 1;
    // A tap raises the combo only while the window of an earlier one is open. From rest, the first
    // tap just opens the window at step 0, and a second within 1.2 seconds reaches step 1. The
    // step stops at the end of the table.
    if (accuracyModifierTimer > 0) accuracyModifierIdx = std::min(accuracyModifierIdx + 1, lastIdx);
    accuracyModifierTimer = COMBO_SECONDS;
    ShowAccuracy(COMBO_SECONDS);
    if (IsLocal() && accuracyModifierIdx > 0) Tutorial::Instance().Show(Tutorial::StepType::ACCURACY);
    onAccuracyModifierChange(accuracyModifierIdx);
}

void Player::DecrAccuracyModifier() {
    // The modifier is read before the step drops. A combo above 1 thus gets a new window at the
    // lower step and decays one step at a time, while at a modifier of exactly 1 the timer stops.
    // With the two lines swapped, arriving at a modifier of 1 would close the window at once.
    accuracyModifierTimer = AccuracyModifier() == 1 ? 0 : COMBO_SECONDS;
    accuracyModifierIdx = std::max(accuracyModifierIdx - 1, 0);
    ShowAccuracy(0);
    onAccuracyModifierChange(accuracyModifierIdx);
}

void Player::ResetAccuracyModifier() {
    // Drops every step at once and closes the window, so the next clearing tap only opens a new
    // one.
    accuracyModifierIdx = 0;
    accuracyModifierTimer = 0;
    ShowAccuracy(0);
    onAccuracyModifierChange(0);
}

void Player::UpdateAccuracyTimer(float deltaTime) {
    // Zero means that no window is open. Without this return the combo would be lowered again on
    // each later frame.
    if (accuracyModifierTimer <= 0) return;
    accuracyModifierTimer -= deltaTime;
    // The first arena is forgiving: there only a miss lowers the combo.
    if (accuracyModifierTimer <= 0 && UserData::Instance().ArenaId() > 0) DecrAccuracyModifier();
}

void Player::ShowAccuracy(float backTimer) {
    if (IsLocal())
        GamePlay::Instance().View().UpdateAccuracyAnim(accuracyModifierIdx, accuracyModifierTimer, backTimer);
}

Routine Player::DoSnapshot() {
    // It counts match time, so that a lesson that holds the game adds no seconds to the charts. It goes on through the
    // end sweep, so that what the sweep pays stands on the charts when it came, and `DeInit` takes the last, after the
    // shields and any help have been paid.
    do {
        co_await Seconds(SNAPSHOT_SECONDS);
        stats.AddSnapshot(*this);
    } while (!GamePlay::Instance().IsDone());
}

Routine Player::IncrEnergy() {
    while (true) {
        co_await Seconds(1);
        // Leaving here ends the routine for good, until Launch starts a new one; a pause, by
        // contrast, only holds it at the next line.
        if (!IsChargingAllowed()) co_return;
        co_await UntilUnpaused();
        if (isEPS_Blocked) continue;
        for (Hero* hero : heroes) {
            // A hero whose epsBonus is running gets nothing from this loop.
            if (!hero->epsBonus.IsRunning())
                hero->AddEnergy(hero->EnergyPerSecond() + hero->EnergyPerSecondBonus(), true);
        }
    }
}

Routine Player::PvE_BlockEnergy() {
    while (true) {
        co_await Seconds(ENERGY_BLOCK_SECONDS);
        if (!IsChargingAllowed()) co_return;
        co_await UntilUnpaused();
        // Both flags are clear only before the first block, and then chance picks the side. After
        // that they swap every round: if energy per second is blocked first, matched tiles are
        // blocked next. From the first block on, exactly one of the two is set.
        const bool isFirstBlock = !isEPS_Blocked && !isEPM_Blocked;
        isEPS_Blocked = isFirstBlock ? Random::Value() < 0.5f : !isEPS_Blocked;
        isEPM_Blocked = !isEPS_Blocked;
    }
}
