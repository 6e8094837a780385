// Every screen's opener: prepare the screen, then push it. This is the one file of the shell that knows all screens.
// A screen of the shell, or one that another feature opens, is opened only from here; a feature opens its own popups.

#include "shell/UI.h"

// The shell
#include "core/GameData.h"
#include "core/UserData.h"
#include "matchflow/tutorial/Tutorial.h"
#include "shell/bag/FrameAccount.h"
#include "shell/bag/FrameLanguage.h"
#include "shell/bag/MenuBag.h"
#include "shell/boot/MenuDownload.h"
#include "shell/boot/MenuLoading.h"
#include "shell/main/MenuMain.h"
#include "shell/main/UIMainButtons.h"
#include "shell/popups/FramePopup.h"
#include "shell/popups/FrameRewardPopup.h"
#include "shell/popups/UIInfoPopup.h"
#include "shell/popups/UIPopupResources.h"
#include "shell/popups/UIRewardPopup.h"
#include "shell/widgets/UIReward.h"

// The duel, the tutorial and training
#include "match/GamePlay.h"
#include "matchflow/game/MenuGame.h"
#include "matchflow/result/MenuResult.h"
#include "matchflow/search/MenuSearch.h"
#include "matchflow/training/FrameCharts.h"
#include "matchflow/training/MenuTraining.h"
#include "matchflow/tutorial/ui/TutorialStep.h"

// Timed events
#include "matchflow/events/ui/FramePartyLeaderboard.h"
#include "matchflow/events/ui/MenuParty.h"

// Heroes and chests
#include "heroes/chests/ui/MenuChestOpen.h"
#include "heroes/freeagent/ui/MenuFreeAgent.h"
#include "heroes/profile/ui/FrameProfile.h"
#include "heroes/ui/MenuNewHero.h"

// The shop and the prize wheel
#include "seasonpass/HeroPass.h"
#include "shop/ui/FrameShop.h"
#include "shop/wheel/ui/Frame28DayRewards.h"

// The season pass and the notebook
#include "seasonpass/notebook/ui/FrameNotebook.h"
#include "seasonpass/ui/MenuHeroPass.h"

// Competition and progression
#include "progression/afk/ui/MenuAfk.h"
#include "progression/league/ui/LeaguePopups.h"
#include "progression/league/ui/MenuLeague.h"
#include "progression/streak/ui/UIRankStreakInfo.h"
#include "progression/tower/ui/FrameTower.h"

// Stories and readers
#include "story/album/ui/FrameFullscreen.h"
#include "story/album/ui/MenuAlbum.h"
#include "story/campaign/ui/FrameVisualNovel.h"
#include "story/campaign/ui/MenuStory.h"
#include "story/dialogs/ui/FrameMessenger.h"
#include "story/dossier/ui/FrameComics.h"
#include "story/dossier/ui/FrameDossier.h"
#include "story/dossier/ui/FrameHeroFullscreen.h"
#include "story/readers/ui/MenuReader.h"
#include "story/readers/ui/MenuReaderFAQ.h"
#include "story/readers/ui/MenuReaderHero.h"

namespace {

/// Calls the screen's `Init` with these arguments and pushes it.
template <class T, class... Args>
void Open(Args&&... args) {
    // Builds the screen, hidden, if this is its first use.
    T& screen = UI::Instance().Screen<T>();
    // Init comes before the push, so the screen appears with its new data. It also runs when the
    // screen is already open, in which case the push below does nothing.
    screen.Init(std::forward<Args>(args)...);
    screen.Open();
}

// A plain function, so that openers can hand it over by name as a callback without capturing the
// UI.
void MoveQueue() {
    UI::Instance().MovePopupsQueue();
}

/// Opens the info popup on the panel that `init` chooses.
void OpenInfo(const std::function<void(UIInfoPopup&)>& init) {
    // UIInfoPopup has a differently named initializer for many of its panels, so the caller passes
    // the one to run instead of arguments for Init.
    UIInfoPopup& popup = UI::Instance().Screen<UIInfoPopup>();
    init(popup);
    popup.Open();
}

/// Opens the banner that `init` chooses, once the tutorial is done, and records it in `shownFlag` if there is one.
void ShowTrigger(const std::function<void(UIInfoPopup&)>& init, bool TriggerPopupsSaveData::*shownFlag = nullptr) {
    // Before the tutorial is done nothing opens and no flag is set.
    if (!Tutorial::Instance().IsDone()) return;
    OpenInfo(init);
    if (!shownFlag) return;
    // The flag comes as a pointer to a member, so it is looked up in the live save data at this
    // moment and then written out at once.
    UserData::Instance().Popups().*shownFlag = true;
    UserData::Instance().SaveCommon();
}

}  // namespace

// ---- The shell ----

void UI::ShowLoading() {
    // Pushes without emptying the stack. The loading screen goes when ShowDownload or ShowMain
    // empties it.
    Open<MenuLoading>();
}

void UI::ShowDownload(Action onDone) {
    // The old screens are popped before the download screen is prepared, so that it ends up alone
    // on the stack.
    HideAll();
    Open<MenuDownload>(std::move(onDone));
}

void UI::ShowMain() {
    MenuMain& menu = Screen<MenuMain>();
    // Activated on each call, so the top part is back even if something had switched it off.
    menu.top.SetActive(true);
    ShowAlone(menu);
}

void UI::ShowMainFrame(Node& frame) {
    MenuMain& menu = Screen<MenuMain>();
    // ShowMain empties the stack, so the loop below has work only when the main menu was already
    // open. With main, bag and popup on the stack it pops the popup, then the bag. The loop checks
    // IsOpen too, because a closing screen's callback may change the stack; without that check it
    // could spin on an empty one.
    if (!menu.IsOpen()) ShowMain();
    while (menu.IsOpen() && !menu.IsOnTop()) PopMenu();
    menu.ShowFrame(frame);
}

Node& UI::MessengerButton() {
    // The same button that ShowMessenger clicks, so the two must change together.
    return Screen<MenuMain>().btnAlbum;
}

void UI::ToggleBagMenu() {
    MenuBag& bag = Screen<MenuBag>();
    // While the bag is moving a toggle is ignored, so quick taps cannot reverse it halfway.
    if (bag.IsMoving()) return;
    // Close fails both when the bag is shut and when another screen covers it. In the second case
    // Open does nothing either, because the bag is still on the stack.
    if (!bag.Close()) bag.Open();
}

void UI::ShowFrameAccount() {
    Screen<FrameAccount>().Open();
}

void UI::ShowFrameLanguage() {
    Screen<FrameLanguage>().Open();
}

void UI::ShowPopup(const std::string& text, Action onOk) {
    // A call with the text alone lands here too, with an empty action.
    Open<FramePopup>(text, std::move(onOk));
}

void UI::ShowPopup(const std::string& text, Action onYes, Action onNo) {
    Open<FramePopup>(text, std::move(onYes), std::move(onNo));
}

void UI::ShowNeedCurrency(Currency::Type type) {
    Open<UIPopupResources>(type);
}

void UI::ShowRewardPopup(Currency::Type type, int count, Action onClose) {
    // All the reward overloads share one popup. A second reward reaches Init while the first may
    // still be on show, and the push after it has no effect as long as the popup is open.
    Open<UIRewardPopup>(type, count, std::move(onClose));
}

void UI::ShowRewardPopup(const ChestData& chest, Action onClose) {
    Open<UIRewardPopup>(chest, std::move(onClose));
}

void UI::ShowRewardPopup(const SkinData& skin, Action onClose) {
    Open<UIRewardPopup>(skin, std::move(onClose));
}

void UI::ShowRewardPopup(const WheelReward& reward, Action onClose) {
    Open<UIRewardPopup>(reward, std::move(onClose));
}

void UI::ShowRewardPopup(const SpinReward& reward, Action onClose) {
    Open<UIRewardPopup>(reward, std::move(onClose));
}

void UI::ShowGiftboxPopup(Action onOpen) {
    // The gift box has its own initializer, so the Open helper, which calls Init, does not fit
    // here.
    UIRewardPopup& popup = Screen<UIRewardPopup>();
    popup.InitGiftbox(std::move(onOpen));
    popup.Open();
}

void UI::ShowRewardBubble(Currency::Type type, int value, const Node* origin) {
    // Zero and negative amounts are dropped as well, so a caller may pass a computed amount
    // unchecked.
    if (value <= 0 || type == Currency::Type::NONE || !origin) return;
    // A new node for each call, placed under the root and not on the menu stack. Several bubbles
    // can float at once, and the back key does not reach them.
    UIReward& bubble = root.Add<UIReward>();
    bubble.SetCanvasPosition(origin->CanvasRect().Center());
    bubble.Init(type, value);
}

void UI::InitPreregPopup() {
    // Only queues the opener. The reward is read from GameData when the queue reaches it, not now.
    EnqueuePopup([this] { ShowPreregPopup(); });
}

void UI::ShowPreregPopup() {
    Open<FrameRewardPopup>(GameData::Instance().preregReward);
}

void UI::ShowOfferInfo(const ChestOffer& chest, Currency::Type currency, bool isDouble, Action onDone) {
    Open<UIInfoPopup>(chest, currency, isDouble, std::move(onDone));
}

void UI::ShowOfferInfo(const GoldPack& pack, const std::string& icon, Action onDone) {
    Open<UIInfoPopup>(pack, icon, std::move(onDone));
}

void UI::ShowOfferInfo(const ChipsPack& pack, const std::string& icon, Action onDone) {
    Open<UIInfoPopup>(pack, icon, std::move(onDone));
}

void UI::ShowOfferInfo(const MedalsPack& pack, const std::string& icon, Action onDone) {
    Open<UIInfoPopup>(pack, icon, std::move(onDone));
}

void UI::ShowOfferInfo(const SkinData& skin, Currency::Type currency, Action onBuy, Action onChange) {
    // Unlike the other offers, a skin takes two callbacks, one for buying and one for changing.
    Open<UIInfoPopup>(skin, currency, std::move(onBuy), std::move(onChange));
}

void UI::ShowPersonalOfferPopup() {
    OpenInfo([](UIInfoPopup& popup) { popup.InitPersonalOffer({}); });
}

void UI::ShowAllScenesPopup() {
    // A member function without parameters converts to the expected callable, which runs it on the
    // popup.
    OpenInfo(&UIInfoPopup::InitAllScenes);
}

void UI::ShowChipsDiscountPopup() {
    // Passes an empty callback where the trigger version passes MoveQueue, since the player may
    // open this one at any time and it should not bring up queued popups.
    OpenInfo([](UIInfoPopup& popup) { popup.InitTriggerChips({}); });
}

void UI::ShowFolderBoostPopup() {
    // Opens without the tutorial check of ShowTrigger. MoveQueue does nothing when no popup is
    // waiting.
    OpenInfo([](UIInfoPopup& popup) { popup.InitTriggerFolderBoostPopup(MoveQueue); });
}

void UI::ShowChipsDiscountTriggerPopup() {
    ShowTrigger([](UIInfoPopup& popup) { popup.InitTriggerChips(MoveQueue); });
}

void UI::ShowAllScenesTriggerPopup() {
    ShowTrigger([](UIInfoPopup& popup) {
        popup.InitTriggerAllScenes();
        // This initializer takes no callback, so the popup's own onClose carries the queue on. It
        // is set after the initializer, which therefore cannot overwrite it.
        popup.onClose = MoveQueue;
    });
}

void UI::ShowHeroPassTriggerPopup() {
    // The second argument selects the saved flag that ShowTrigger sets once it has asked for the
    // popup.
    ShowTrigger(&UIInfoPopup::InitTriggerHeroPass, &TriggerPopupsSaveData::heroPassTriggerPopupShown);
}

void UI::ShowSkinsTriggerPopup() {
    ShowTrigger(&UIInfoPopup::InitTriggerSkins, &TriggerPopupsSaveData::skinsTriggerPopupShown);
}

// ---- The duel, the tutorial and training ----

void UI::ShowSearch() {
    // ShowAlone pops each open screen through its Hide, so their close callbacks are triggered by
    // this change of screen too.
    ShowAlone(Screen<MenuSearch>());
}

void UI::InitGame() {
    // Prepares the match screen, then the match. ShowGame does neither; it only puts the screen
    // up.
    Screen<MenuGame>().Init();
    GamePlay::Instance().Init();
}

void UI::ShowGame() {
    ShowAlone(Screen<MenuGame>());
}

void UI::ShowResult() {
    ShowAlone(Screen<MenuResult>());
}

void UI::ShowTraining(const GameStats* training) {
    MenuTraining& menu = Screen<MenuTraining>();
    // Opened before the chart, so that the chart lands above it. If training is already open this
    // does nothing, and the chart is still shown.
    menu.Open();
    if (training) menu.ShowChart(*training);
}

// FrameCharts::OnSelect must stay the same type as the std::function in UI.h, or this definition
// would match no declaration there.
void UI::ShowGameCharts(const GameStats& first, const GameStats* second, FrameCharts::OnSelect onSelect) {
    Open<FrameCharts>(first, second, std::move(onSelect));
}

void UI::ShowGameCharts(const Player& first, const Player& second, FrameCharts::OnSelect onSelect) {
    Open<FrameCharts>(first, second, std::move(onSelect));
}

void UI::ShowTutorialStep(const TutorialStepData& step, const TutorialTarget& target) {
    // The overlays are built when the first lesson shows: a returning player's start needs none of them.
    Node& lessons = root.Find("tutorial");
    // The overlays' parent must be active for any of them to be visible. CancelTutorialStep leaves
    // it active and cancels the one overlay.
    lessons.SetActive(true);
    // The overlay is found by the step's id, so a step shown here needs a node with that id in the
    // layout.
    lessons.Find<TutorialStep>(step.id).Init(target);
}

void UI::CancelTutorialStep(const TutorialStepData& step) {
    root.Find("tutorial").Find<TutorialStep>(step.id).Cancel();
}

// ---- Timed events ----

void UI::ShowParty() {
    Screen<MenuParty>().Open();
}

void UI::ShowPartyLeaderboard() {
    Screen<FramePartyLeaderboard>().Open();
}

// ---- Heroes and chests ----

void UI::ShowHeroProfile(const HeroData& hero, bool canGoToAlbum, Action onClose) {
    // If a profile is already open the request is dropped together with its onClose, and the open
    // profile keeps its hero.
    if (!Screen<FrameProfile>().IsOpen()) Open<FrameProfile>(hero, canGoToAlbum, std::move(onClose));
}

void UI::ShowFreeAgent(Action onClose) {
    Open<MenuFreeAgent>(std::move(onClose));
}

void UI::ShowNewHero(const HeroData& hero, Action onClose) {
    Open<MenuNewHero>(hero, std::move(onClose));
}

void UI::ShowChestOpen(const Chest& chest, Action onClose) {
    Open<MenuChestOpen>(chest, std::move(onClose));
}

void UI::ShowChestOpen(const ChestData& chest, Action onClose) {
    // Spelling out the empty map selects the overload with extra heroes; bare braces could also
    // stand for a ChestReward.
    ShowChestOpen(chest, OrderedMap<const HeroData*, int>(), std::move(onClose));
}

void UI::ShowChestOpen(const ChestData& chest, const ChestReward& reward, Action onClose) {
    Open<MenuChestOpen>(chest, reward, std::move(onClose));
}

void UI::ShowChestOpen(const ChestData& chest, const OrderedMap<const HeroData*, int>& addHeroes, Action onClose) {
    Open<MenuChestOpen>(chest, addHeroes, std::move(onClose));
}

void UI::ShowChestOpen(const std::vector<const GiftData*>& gifts, bool isParty, Action onClose) {
    Open<MenuChestOpen>(gifts, isParty, std::move(onClose));
}

// ---- The shop and the prize wheel ----

void UI::ShowShop(int pageIdx) {
    // The shop is reached through the main menu because it is one of its tabs, not a screen of its
    // own on the stack.
    FrameShop& shop = Screen<MenuMain>().Shop();
    ShowMainFrame(shop);
    // The page is chosen after the main menu has been brought up on the shop's tab.
    shop.ShowPage(pageIdx);
}

void UI::ShowHeroPassPopup() {
    constexpr int STEPS_WORTH_LISTING = 2;
    // Step indexes 0 and 1 give the short wording; from 2 on the full one is used.
    const bool isEarly = HeroPass::Instance().PremiumStepIdx() < STEPS_WORTH_LISTING;
    ShowHeroPassPopup(isEarly ? HeroPassOffer::BUY_PREMIUM_SHORT : HeroPassOffer::BUY_PREMIUM);
}

void UI::ShowHeroPassPopup(HeroPassOffer offer) {
    OpenInfo([offer](UIInfoPopup& popup) { popup.InitHeroPass(offer); });
}

void UI::Show28DayRewards() {
    // Closing this screen moves the popup queue on, so callers have no callback to supply.
    Open<Frame28DayRewards>(MoveQueue);
}

// ---- The season pass and the notebook ----

void UI::ShowHeroPass() {
    Screen<MenuHeroPass>().Open();
}

void UI::ShowNotebook(Action onClose) {
    Open<FrameNotebook>(std::move(onClose));
}

// ---- Competition and progression ----

void UI::ShowAfk(Action onClose) {
    Open<MenuAfk>(std::move(onClose));
}

void UI::ShowTower() {
    Screen<FrameTower>().Open();
}

void UI::ShowLeague() {
    Screen<MenuLeague>().Open();
}

void UI::ShowLeagueRoundPopup() {
    // No callback is set here to move the popup queue on, so an opener queued behind this popup
    // waits for another call of MovePopupsQueue.
    Screen<UILeagueRoundPopup>().Open();
}

void UI::ShowLeagueSeasonPopup() {
    Screen<UILeagueSeasonPopup>().Open();
}

void UI::ShowRankStreakPopup() {
    Screen<UIRankStreakInfo>().Open();
}

// ---- Stories and readers ----

void UI::ShowMessenger(const HeroData& hero) {
    MenuMain& menu = Screen<MenuMain>();
    // The chat is chosen first, so the messenger is ready when its tab comes into view.
    menu.Messenger().Init(hero);
    // Goes through the button's click handler, so the tab opens by the same path as on a tap.
    menu.btnAlbum.SendClick();
}

void UI::ShowStory() {
    Open<MenuStory>();
}

void UI::ShowFrameVisualNovel(const PveData& mission) {
    Open<FrameVisualNovel>(mission);
}

void UI::ShowDossier() {
    Screen<FrameDossier>().Open();
}

void UI::ShowAlbum(const HeroData* hero) {
    // The pointer is passed on as it is; null means that no hero was preselected.
    Open<MenuAlbum>(hero);
}

void UI::ShowReader(const ShopScene& scene, Action /*onBuy*/, Action onClose) {
    Open<MenuReader>(scene, std::move(onClose));
}

void UI::ShowReaderHero(const HeroData& hero, Action onClose) {
    Open<MenuReaderHero>(hero, std::move(onClose));
}

void UI::ShowFullscreen(const std::string& animationAddress, const std::string& soundAddress) {
    Open<FrameFullscreen>(animationAddress, soundAddress);
}

void UI::ShowHeroFullscreen(const HeroData& hero) {
    Open<FrameHeroFullscreen>(hero);
}

void UI::ShowComics(const ComicsData& comics) {
    Open<FrameComics>(comics);
}

void UI::ShowReaderFAQ(const FAQData& faq, Action onClose) {
    Open<MenuReaderFAQ>(faq, std::move(onClose));
}

void UI::ShowReaderFAQ(const TrialData& trial, Action onClose) {
    Open<MenuReaderFAQ>(trial, std::move(onClose));
}

void UI::ShowReaderFAQ(const std::string& faqName, Action onClose) {
    // For an unknown title onClose is not run either, so a caller must not count on it.
    // Dereferencing the result selects the FAQData overload, so this does not call itself.
    if (const FAQData* faq = GameData::Instance().FindFaq(faqName)) ShowReaderFAQ(*faq, std::move(onClose));
}
