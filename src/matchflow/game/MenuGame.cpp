/*
 * Puts a match on screen and relays the calls made through MatchView to the widgets that draw
 * them. Init binds the heroes, scores and autoplay button of the current GamePlay, Show sets the
 * arena, music and trial widgets, and Hide puts every effect away and ends with Clear. Skill
 * effects come in pairs, a load that fetches the skeleton's data and a later play. Effects that
 * belong to a player are picked through SideOf, and energy bars through FindHeroStats.
 */
#include "matchflow/game/MenuGame.h"

#include "core/player/Hero.h"
#include "core/services/SfxPlayer.h"
#include "match/GamePlay.h"
#include "matchflow/events/widgets/UIGameTesla.h"
#include "matchflow/tutorial/Tutorial.h"

REGISTER_NODE(MenuGame);

namespace {

constexpr const char* DEFAULT_ARENA_SHADOW = "duel/arenaShadow";
constexpr const char* FIREWORKS = "duel/fireworks";
constexpr const char* COUNTDOWN_SOUND = "sfx/countdown";

constexpr float SHAKE_SECONDS = 0.5f;
constexpr float SOFT_SHAKE = 10;
constexpr float HARD_SHAKE = 20;

/// The first duel is part of the tutorial, and must be played to its end.
bool MayLeave() {
    return Tutorial::Instance().IsDoneStep(Tutorial::StepType::VICTORY);
}

void LoadEffect(Skeleton& effect, const std::string& address, const std::string& skin = {}) {
    // Data and skin are set in the callback, since a skin needs its data first. The callback keeps
    // a reference to the effect, so that node must still exist when it runs.
    GamePlay::Instance().Assets().Add<SkeletonData>(address, [&effect, skin](const Asset<SkeletonData>& data) {
        effect.SetData(data);
        if (!skin.empty()) effect.SetSkin(skin);
    });
}

// The end of the animation switches the node off again, so callers need no matching stop.
void PlayOnce(Skeleton& effect, const std::string& animation) {
    effect.SetActive(true);
    effect.Play(animation, false, [&effect] { effect.SetActive(false); });
}

}  // namespace

void MenuGame::Side::Init(const Player& player) const {
    // The heroes' order decides the avatar. The layout needs at least one for each hero, because
    // at throws past the end.
    for (int i = 0; i < Count(player.Heroes()); ++i) player.Heroes()[i]->InitUI(*avatars.at(i));
}

// It can be const because the effects are references: the nodes change, the Side does not.
void MenuGame::Side::HideEffects() const {
    for (Skeleton* effect : {&effectAnubis, &effectDataCrash, &effectXSothoth}) effect->SetActive(false);
}

// ---- The screen ----

void MenuGame::Awake() {
    Bind("btnSettings", [this] { OnBtnSettingsClick(); });
    Bind("btnAutoplay", [] {
        Player& player = GamePlay::Instance().Player1();
        player.SetIsAutoplay(!player.IsAutoplay());
    });
    // The button gives way to the open panel. Hiding the panel reports false, so the Hide call in
    // Show also brings the button back.
    settings.onVisibilityChange.Subscribe([this](bool isVisible) { btnSettings.SetActive(!isVisible); });
}

void MenuGame::Init() {
    GamePlay& game = GamePlay::Instance();
    game.SetView(this);

    player1.Init(game.Player1());
    player2.Init(game.Player2());
    const std::vector<Hero*>& hand = game.Player1().Heroes();
    // Only the local player's heroes have energy bars, matched by their place in the hand.
    for (int i = 0; i < Count(hand); ++i) heroStats.at(i)->Init(*hand[i]);

    scoreBoard.Init();
    UpdateAccuracyAnim(0, 0, 0);
    // Update recolours the field only while the combo is timed, so the colours of the last match
    // have to be reset here.
    field.UpdateColors(0, 0);

    btnAutoplay.SetActive(game.Mode() == GamePlay::GameMode::DUEL);
    game.Player1().onAutoplayChange.Resubscribe(*this, [this] { OnAutoplayChange(); });
    // The subscription covers later changes, so the present state is applied by hand.
    OnAutoplayChange();

    // Clear empties these assets when the screen hides, so the sound is added anew for each match.
    assets.Add<SoundClip>(COUNTDOWN_SOUND);
    LoadArenaShadow();
}

void MenuGame::LoadArenaShadow() {
    const TrialData* trial = GamePlay::Instance().Trial();
    // The trial can be null, so it is tested before its shadow is read. A trial with an empty
    // shadow also gets the default.
    const bool hasOwnShadow = trial && !trial->arenaShadow.empty();
    arenaShadow.SetSprite(hasOwnShadow ? trial->arenaShadow : DEFAULT_ARENA_SHADOW);
}

void MenuGame::Show() {
    MenuBase::Show();
    PlayClip("slideIn");
    const GamePlay& game = GamePlay::Instance();
    arena.SetSprite(game.ArenaSprite());
    SfxPlayer::Instance().PlayMusic(game.ArenaMusic());
    settings.Hide(true);
    for (TrialWidget* widget : FindAll<TrialWidget>()) widget->Show(game.Trial());
}

void MenuGame::Hide() {
    MenuBase::Hide();
    SfxPlayer::Instance().PauseMusic();
    // PlayOnce hides the countdown when its animation ends, but a match that is left early may not
    // get that far. The same goes for the cover, which otherwise waits for StopCountdown.
    countdown.SetActive(false);
    field.cover.SetActive(false);
    StopEffectNoita();
    player1.HideEffects();
    player2.HideEffects();
    HideEventWidgets();
    Clear();
}

void MenuGame::Clear() {
    assets.Clear();
    matchKind.Hide();
    matchExtra.Hide();
    for (UIHeroStats* stats : heroStats) stats->Clear();
    // This reaches the avatars of both squads, while the bars above belong to the local player
    // alone.
    for (HeroAvatar* avatar : FindAll<HeroAvatar>()) avatar->Clear();
}

void MenuGame::Update() {
    if (accuracy.IsTimed()) field.UpdateColors(accuracy.Level(), accuracy.TimeLeft());
}

void MenuGame::OnBackPressed() {
    // Until the tutorial's victory step is done, the back button does nothing, and neither does
    // the settings button.
    if (MayLeave()) UIGameSettings::OfferSurrender();
}

void MenuGame::OnBtnSettingsClick() {
    if (MayLeave()) settings.Show();
}

void MenuGame::OnAutoplayChange() {
    btnAutoplay.SetActiveLook(GamePlay::Instance().Player1().IsAutoplay());
}

// ---- The course of the match ----

void MenuGame::StartCountdown() {
    PlayOnce(countdown, "animation");
    SfxPlayer::Instance().PlaySound(COUNTDOWN_SOUND);
    field.cover.SetActive(true);
}

void MenuGame::StopCountdown() {
    // The countdown's own node is left to finish and hide itself.
    field.cover.SetActive(false);
}

void MenuGame::UpdateAccuracyAnim(int accuracyModifierIdx, float timer, float backTimer) {
    accuracy.SetLevel(accuracyModifierIdx, timer, backTimer);
}

void MenuGame::OnBoardTouched() {
    settings.Hide(false);
}

void MenuGame::ShowMatchKind(const Tile& tile, int accuracyModifierIdx) {
    // A tile without a node has no place on the canvas to show the word at.
    if (const Node* cell = tile.GetNode()) matchKind.Show(cell->CanvasRect().Center(), accuracyModifierIdx);
}

void MenuGame::ShowMatchExtra(bool isUltimate, bool isTotal) {
    matchExtra.Show(isUltimate, isTotal);
}

void MenuGame::ShakeArenaSoft(float delay) {
    ShakeArena(SOFT_SHAKE, delay);
}

void MenuGame::ShakeArenaHard(float delay) {
    ShakeArena(HARD_SHAKE, delay);
}

// Soft and hard shakes last equally long and differ only in strength, 10 against 20.
void MenuGame::ShakeArena(float strength, float delay) {
    // A shake ends where it began, so the previous one must be back at rest first.
    arenaFrame.CompleteTweens();
    arenaFrame.Tween().Delay(delay).Shake(strength, SHAKE_SECONDS);
}

// ---- The heroes' skills ----

UIHeroStats* MenuGame::FindHeroStats(const Hero& hero) const {
    // Bars are matched by the hero's address. An opponent's hero has no bar, so the result is null
    // and the callers do nothing. A cleared bar holds null and matches no hero.
    const auto found = std::ranges::find(heroStats, &hero, &UIHeroStats::GetHero);
    return found == heroStats.end() ? nullptr : *found;
}

void MenuGame::PlayEffectHeroStats(const Hero& hero, float duration) {
    if (UIHeroStats* stats = FindHeroStats(hero)) stats->PlayEffect(duration);
}

void MenuGame::StopEffectHeroStats(const Hero& hero) {
    if (UIHeroStats* stats = FindHeroStats(hero)) stats->StopEffect();
}

const MenuGame::Side& MenuGame::SideOf(const Player& player) const {
    // Init fills the player1 half from GamePlay's Player1, so this relies on that player being the
    // local one.
    return player.IsLocal() ? player1 : player2;
}

void MenuGame::LoadEffectAnubis(const std::string& data, const Player& player) {
    LoadEffect(SideOf(player).effectAnubis, data);
}

void MenuGame::PlayEffectAnubis(const Player& player) {
    PlayOnce(SideOf(player).effectAnubis, "animation");
}

void MenuGame::LoadEffectDataCrash(const std::string& data, const std::string& skin, const Player& player) {
    LoadEffect(SideOf(player).effectDataCrash, data, skin);
}

void MenuGame::PlayEffectDataCrash(const Player& player) {
    PlayOnce(SideOf(player).effectDataCrash, "effect");
}

void MenuGame::LoadEffectXSothoth(const std::string& data, const std::string& skin, const Player& player) {
    LoadEffect(SideOf(player).effectXSothoth, data, skin);
}

void MenuGame::PlayEffectXSothoth(const Player& player) {
    PlayOnce(SideOf(player).effectXSothoth, "effect");
}

void MenuGame::LoadEffectNoita(const std::string& data) {
    LoadEffect(effectNoita, data);
}

void MenuGame::PlayEffectNoita() {
    effectNoita.SetActive(true);
    // This one loops, so it stays until StopEffectNoita or Hide, unlike the effects that go
    // through PlayOnce.
    effectNoita.Play("animation", true);
}

void MenuGame::StopEffectNoita() {
    effectNoita.SetActive(false);
}

// ---- The timed events ----

void MenuGame::RefreshTesla(int charge) {
    // The widget drops the charges that have no look of their own, so any value may be passed on.
    Find<UIGameTesla>("tesla").Refresh(charge);
}

void MenuGame::InitEffectFireworks() {
    LoadEffect(effectFireworks, FIREWORKS);
}

void MenuGame::PlayEffectFireworks() {
    PlayOnce(effectFireworks, "animation");
    SfxPlayer::Instance().PlayFireworks();
}

void MenuGame::LoadBackground(const std::string& address) {
    // Hide switches the picture off again, so an event has to load it for each match.
    background.SetActive(true);
    background.SetSprite(address);
}

void MenuGame::HideEventWidgets() {
    background.SetActive(false);
    effectFireworks.SetActive(false);
    for (TrialWidget* widget : FindAll<TrialWidget>()) widget->SetActive(false);
}
