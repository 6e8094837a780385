/*
 * Wires the start tab's buttons once in Awake, then keeps what it shows in step with the player's
 * data at two rates. Refresh, which OnEnable runs, redraws the arena, squad, prizes and rank
 * streak. Update rewrites the timers and badges, and dresses the squad again when a covering menu
 * has gone. Both read shared singletons, while the tab itself remembers just the last arena and
 * whether it was covered. Play and autoplay meet in OnBtnPlayClick, which prepares GamePlay before
 * the search opens.
 */
#include "shell/start/FrameStart.h"

#include <algorithm>

#include "core/TitleData.h"
#include "core/UserData.h"
#include "core/definitions/SkinData.h"
#include "core/services/SfxPlayer.h"
#include "core/services/TimeString.h"
#include "engine/run/Application.h"
#include "match/GamePlay.h"
#include "matchflow/events/Trials.h"
#include "matchflow/tutorial/Tutorial.h"
#include "shell/UI.h"
#include "shell/controls/LinkButton.h"
#include "shell/main/MenuMain.h"
#include "shell/start/UIStartRankStreak.h"
#include "shop/ChipsDiscount.h"
#include "shop/wheel/Reward28Days.h"
#include "story/dialogs/Dialog.h"

REGISTER_NODE(FrameStart);

namespace {

MenuMain& MainMenu() {
    return UI::Instance().Screen<MenuMain>();
}

/// Null when every chat has been seen.
const Hero* FirstHeroWithNews() {
    for (const Hero* hero : UserData::Instance().Heroes()) {
        // The first match in the order of Heroes() wins, so with several new chats the messenger
        // opens at the earliest such hero.
        if (hero->IsAvailable() && std::ranges::any_of(hero->Dialogs(), &Dialog::IsNew)) return hero;
    }
    return nullptr;
}

void OnBtnMessengerClick() {
    // Searched again at the moment of the tap; if no new chat is left by then, nothing opens.
    if (const Hero* hero = FirstHeroWithNews()) UI::Instance().ShowMessenger(hero->Data());
}

void OnBtnDiscountClick() {
    UI::Instance().ShowChipsDiscountPopup();
}

void OnBtnFreeChipsClick() {
    UI::Instance().ShowPopup(Tr("Popup.FreeChips"), [] { Application::OpenUrl(OutsideLink("community")); });
}

}  // namespace

void FrameStart::Awake() {
    btnPlay.OnClick([this] { OnBtnPlayClick(false); });
    Bind("btnAutoPlay", [this] { OnBtnAutoPlayClick(); });
    BindFeatures();
    // Decided once, here: UpdateTimers does not touch this button.
    Find("btnFreeChips").SetActive(!OutsideLink("community").empty());
}

void FrameStart::BindFeatures() {
    Bind("heropassProgress", [] { UI::Instance().ShowHeroPass(); });
    Bind("btnLeague", [] { UI::Instance().ShowLeague(); });
    Bind("btnStory", [] { UI::Instance().ShowStory(); });
    Bind("btnParty", [] { UI::Instance().ShowParty(); });
    Bind("btn28DayRewards", [] { UI::Instance().Show28DayRewards(); });
    Bind("btnNotebook", [] { UI::Instance().ShowNotebook(); });
    Bind("btnAfk", [] { UI::Instance().ShowAfk(); });
    Bind("btnAgent", [] { UI::Instance().ShowFreeAgent(); });
    Bind("btnTower", [] { UI::Instance().ShowTower(); });
    Bind("btnFolderBoost", [] { UI::Instance().ShowFolderBoostPopup(); });
    Bind("btnDossier", [] { UI::Instance().ShowDossier(); });
    Bind("btnFaq", [] { UI::Instance().ToggleBagMenu(); });
    Bind("btnMessenger", OnBtnMessengerClick);
    Bind("btnDiscount", OnBtnDiscountClick);
    Bind("btnFreeChips", OnBtnFreeChipsClick);
}

void FrameStart::Bind(std::string_view buttonId, Action action) {
    BindButton(Find<Button>(buttonId), std::move(action));
}

// The mode has to be set before Refresh, because the rank streak shows itself only in DUEL mode.
// Until the VICTORY step is done, each enabling puts the mode back to DUEL; after that the mode is
// left as it was.
void FrameStart::OnEnable() {
    if (!Tutorial::Instance().IsDoneStep(Tutorial::StepType::VICTORY)) {
        GamePlay::Instance().SetMode(GamePlay::GameMode::DUEL);
    }
    MainMenu().ShowCurrencies(Currency::Type::CHIPS, Currency::Type::GOLD);
    Refresh();
}

// A tap while the main menu is moving is dropped. GamePlay is shared, so the trial and the PvE
// data are cleared here lest a duel start with what an earlier choice left there. All of it has to
// be in place before ShowSearch.
void FrameStart::OnBtnPlayClick(bool isAutoplay) {
    if (MainMenu().IsMoving()) return;
    GamePlay& game = GamePlay::Instance();
    game.SetMode(GamePlay::GameMode::DUEL);
    game.SetTrial(nullptr);
    game.SetPveData(nullptr);
    // The settings' auto battle makes every duel begun here an autoplayed one.
    game.Player1().SetIsAutoplay(isAutoplay || UserData::Instance().settings.autoBattle);
    SfxPlayer::Instance().PlayEnterArena();
    UI::Instance().ShowSearch();
}

void FrameStart::OnBtnAutoPlayClick() {
    // The duel starts from the popup's action, so OnBtnPlayClick checks IsMoving then, and not at
    // the tap on this button.
    UI::Instance().ShowPopup(Tr("Popup.AutoPlay"), [this] { OnBtnPlayClick(true); }, {});
}

void FrameStart::Refresh() {
    ShowArena();
    ShowSquad();
    ShowPrizes();
    Find<UIStartRankStreak>("rankStreak").Refresh();
    UpdateTimers();
}

void FrameStart::ShowArena() {
    const UserData& user = UserData::Instance();
    const Arena& arena = user.CurrentArena();
    // The exchange stores the new arena and hands back the old one, so a Refresh in the same arena
    // leaves the animation and the music alone. prevArena starts as null, which lets the first
    // call through. Arenas are compared by address, not by content.
    if (&arena == std::exchange(prevArena, &arena)) return;

    mapAnim.SetData(arena.Data().mapAnim);
    mapAnim.Play("animation", true);
    // ArenaId counts from 0 and the texts count from 1: id 0 takes the key "ArenaData.Name1" and
    // passes 1 to the number's text.
    Find<Text>("arenaName").SetKey(Format("ArenaData.Name{}", user.ArenaId() + 1));
    Find<Text>("arenaNumber").SetKey("FrameArena.Number", user.ArenaId() + 1);
    SfxPlayer::Instance().SetMusicMain(arena.Data().mainMusic);
    SfxPlayer::Instance().PlayMusicMain();
}

void FrameStart::ShowSquad() {
    const std::vector<Hero*>& hand = UserData::Instance().Hand();
    for (int idx = 0; idx < Count(hand); ++idx) {
        // The place in the hand picks the node: hand[0] is drawn by "hero0", so the layout needs a
        // figure for each place.
        Skeleton& figure = Find<Skeleton>(Format("hero{}", idx));
        figure.SetData(hand[idx]->Data().skeleton);
        figure.SetSkin(hand[idx]->Skin()->id);
        // Started only when nothing is playing, so that dressing the squad again does not restart
        // the idle loop.
        if (figure.CurrentAnimation().empty()) figure.Play("idle", true);
    }
}

void FrameStart::ShowPrizes() {
    const TitleData::Arena& rules = TitleData::Instance().Arenas().at(UserData::Instance().ArenaId());
    // The callback holds the number itself, not a reference to the rules, and looks the caption up
    // through Tr each time it is called.
    Find<Text>("winCupsCaption").SetSource([cups = rules.winCups] {
        return Format("{} +{}", Tr("FrameArena.BtnPlayCups"), cups);
    });
    Find<Text>("winProgressCaption").SetText(Format("+{}", rules.winProgress));
}

void FrameStart::Update() {
    // Stores this frame's state and yields the last one's, so the squad is dressed again only in
    // the first frame after the cover has gone. The timers stand still while covered and catch up
    // in that same frame.
    const bool wasCovered = std::exchange(isCovered, !Ancestor<MenuBase>()->IsOnTop());
    if (isCovered) return;
    // The wheel, the pass and the events all hand out skins, which are worn at once.
    if (wasCovered) ShowSquad();
    UpdateTimers();
}

// Refresh calls this too, so a newly enabled tab does not wait for its next Update to show current
// times.
void FrameStart::UpdateTimers() {
    const UserData& user = UserData::Instance();
    const DateTime now = UserData::Time();

    const Trials& trials = Trials::Instance();
    Find<Image>("btnParty/icon").SetSprite(trials.Trial() ? trials.Trial()->Art("icon") : "icons/event");
    partyTimerValue.SetActive(trials.EndTime() > now);
    partyTimerValue.SetText(TimeString::GetTimeStringShort(trials.TimeLeft()));

    const Reward28Days& wheel = Reward28Days::Instance();
    // The purge time is seen only while no spin is available, since ShowState hides the timer of a
    // ready button.
    btn28DayRewards.ShowState(wheel.IsSpinAvailable(), wheel.PurgeTime());
    globalRewardTimer.SetActive(wheel.GlobalPurgeTime() > now);
    globalRewardTimer.SetText(Tr("FrameArena.EndsIn", TimeString::GetTimeStringShort(wheel.GlobalPurgeTime() - now)));

    btnFolderBoost.ShowWhileRunning(user.FolderBoostTime() - now);
    btnDiscount.ShowWhileRunning(ChipsDiscount::Instance().TimeLeft());
    x2Icon.SetActive(user.FadsEndTime() > now);
    // The pointer serves as a flag: null, when no available hero has a new chat, hides the button.
    btnMessenger.SetActive(FirstHeroWithNews());
    dossierWarning.SetActive(std::ranges::any_of(
        user.Heroes(), [](const Hero* hero) { return hero->IsAvailable() && hero->HasDossierWarning(); }));
}
