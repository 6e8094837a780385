#pragma once

#include <deque>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/definitions/Currency.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Service.h"

class MenuBase;
class Node;
class Player;
class TrialData;
struct Chest;
struct ChestData;
struct ComicsData;
struct FAQData;
struct GiftData;
struct HeroData;
struct PveData;
struct SkinData;
struct TutorialStepData;
struct TutorialTarget;

// A nested type cannot be declared ahead, so these live at the top level and their owners alias them.
struct ChestOffer;   // ShopData::Chest
struct ChestReward;  // ChestData::Reward
struct GameStats;    // Statistics::GameStats
struct ShopScene;    // ShopData::Scene
struct SpinReward;   // Trials::SpinReward
struct WheelReward;  // Reward28Days::Reward
template <class Codes>
struct CurrencyPack;
using ChipsPack = CurrencyPack<struct ChipsCodes>;    // ShopData::Chips
using GoldPack = CurrencyPack<struct GoldCodes>;      // ShopData::Gold
using MedalsPack = CurrencyPack<struct MedalsCodes>;  // ShopData::Medals

/// The two wordings of the premium season pass offer.
enum class HeroPassOffer { BUY_PREMIUM, BUY_PREMIUM_SHORT };

/// The root of every screen: the menu stack, the queue of start-up popups and one opener per screen.
///
/// An opener prepares its screen and pushes it. Every callback may be empty. Each screen but the main menu is built
/// from its layout, hidden, when it is first asked for; from then on it lives for the whole run and is only shown and
/// hidden.
class UI : public Service<UI> {
public:
    /// Builds content/layouts/shell/UIRoot.xml under `canvas`, and the main menu in it.
    explicit UI(Node& canvas);
    ~UI() override;

    /// The node that holds the screens and covers the canvas.
    Node& Rect() const { return root; }

    /// The one screen of this class, whether it is open or not.
    template <class T>
    T& Screen() {
        return static_cast<T&>(FindScreen(typeid(T)));
    }

    // The menu stack.

    /// Shows `menu` above the others, unless it is already somewhere on the stack.
    void PushMenu(MenuBase& menu);
    /// Hides whatever is on top. A screen that closes itself uses `MenuBase::Close` instead.
    void PopMenu();
    /// Puts an open screen above the others, as if it had been opened last.
    void Raise(MenuBase& menu);
    void HideAll();
    /// The screen that receives the back key, or null.
    MenuBase* TopMenu() const { return menuStack.empty() ? nullptr : menuStack.back(); }
    /// The open screens, bottom first.
    const std::vector<MenuBase*>& MenuStack() const { return menuStack; }
    bool IsOpen(const MenuBase& menu) const;
    /// Whether a reward popup, a chest or a new hero is on show.
    bool IsShowingPrize() const;
    void OnKeyBack();

    // The popup queue.

    /// Adds an opener whose popup should call `MovePopupsQueue` when it closes.
    void EnqueuePopup(Action opener);
    void MovePopupsQueue();

    // Screens that stand alone.

    void ShowLoading();
    void ShowDownload(Action onDone);
    void ShowMain();
    void ShowSearch();
    /// Prepares the match and its screen without showing anything.
    void InitGame();
    void ShowGame();
    void ShowResult();

    // The main menu.

    /// Closes everything above the main menu and slides it to the tab `frame`.
    void ShowMainFrame(Node& frame);
    void ShowShop(int pageIdx);
    /// The messenger's tab button, for the tutorial to point at.
    Node& MessengerButton();
    void ToggleBagMenu();
    void ShowFrameAccount();
    void ShowFrameLanguage();

    // Questions and rewards.

    void ShowPopup(const std::string& text, Action onOk = {});
    void ShowPopup(const std::string& text, Action onYes, Action onNo);
    void ShowNeedCurrency(Currency::Type type);
    void ShowNeedGold() { ShowNeedCurrency(Currency::Type::GOLD); }
    void ShowNeedChips() { ShowNeedCurrency(Currency::Type::CHIPS); }
    void ShowNeedMedals() { ShowNeedCurrency(Currency::Type::MEDALS); }
    /// A reward asked for while another is on show waits for its turn.
    void ShowRewardPopup(Currency::Type type, int count, Action onClose = {});
    void ShowRewardPopup(const ChestData& chest, Action onClose = {});
    void ShowRewardPopup(const SkinData& skin, Action onClose = {});
    void ShowRewardPopup(const WheelReward& reward, Action onClose = {});
    void ShowRewardPopup(const SpinReward& reward, Action onClose = {});
    /// A gift box that runs `onOpen` when the player opens it.
    void ShowGiftboxPopup(Action onOpen);
    /// Floats "+value" up from `origin`. Nothing happens without an amount, a currency or an origin.
    void ShowRewardBubble(Currency::Type type, int value, const Node* origin);
    /// Queues the pre-registration reward.
    void InitPreregPopup();

    // Offers. The trigger popups do nothing until the tutorial is done.

    /// The info popup on the panel of one offer of the shop. `onDone` runs after a purchase.
    void ShowOfferInfo(const ChestOffer& chest, Currency::Type currency, bool isDouble, Action onDone);
    void ShowOfferInfo(const GoldPack& pack, const std::string& icon, Action onDone);
    void ShowOfferInfo(const ChipsPack& pack, const std::string& icon, Action onDone);
    void ShowOfferInfo(const MedalsPack& pack, const std::string& icon, Action onDone);
    void ShowOfferInfo(const SkinData& skin, Currency::Type currency, Action onBuy, Action onChange);
    void ShowPersonalOfferPopup();
    void ShowAllScenesPopup();
    void ShowChipsDiscountPopup();
    void ShowHeroPassPopup();
    void ShowHeroPassPopup(HeroPassOffer offer);
    void ShowFolderBoostPopup();
    void ShowChipsDiscountTriggerPopup();
    void ShowAllScenesTriggerPopup();
    void ShowHeroPassTriggerPopup();
    void ShowSkinsTriggerPopup();

    // The tutorial's overlays. They lie above the stack, and only `Tutorial` asks for them.

    /// The overlay reports its OK to `Tutorial::CompleteCurrentStep`.
    void ShowTutorialStep(const TutorialStepData& step, const TutorialTarget& target);
    /// Takes the overlay away and lets game time run again.
    void CancelTutorialStep(const TutorialStepData& step);

    // Training and timed events.

    /// Opens the training screen and, when `training` is given, its chart on top.
    void ShowTraining(const GameStats* training = nullptr);
    void ShowGameCharts(const GameStats& first, const GameStats* second,
                        std::function<void(const GameStats&)> onSelect = {});
    void ShowGameCharts(const Player& first, const Player& second, std::function<void(const GameStats&)> onSelect = {});
    void ShowParty();
    void ShowPartyLeaderboard();

    // Heroes and chests.

    void ShowHeroProfile(const HeroData& hero, bool canGoToAlbum, Action onClose = {});
    void ShowNewHero(const HeroData& hero, Action onClose = {});
    void ShowFreeAgent(Action onClose = {});
    /// A chest of the inventory.
    void ShowChestOpen(const Chest& chest, Action onClose = {});
    /// A fresh chest, rolled and granted by the screen.
    void ShowChestOpen(const ChestData& chest, Action onClose = {});
    /// A chest whose content is already rolled and granted.
    void ShowChestOpen(const ChestData& chest, const ChestReward& reward, Action onClose = {});
    /// A fresh chest with extra hero cards.
    void ShowChestOpen(const ChestData& chest, const OrderedMap<const HeroData*, int>& addHeroes, Action onClose = {});
    /// Gifts that are already granted.
    void ShowChestOpen(const std::vector<const GiftData*>& gifts, bool isParty, Action onClose = {});

    // Daily rewards and the season pass.

    void Show28DayRewards();
    void ShowHeroPass();
    void ShowNotebook(Action onClose = {});

    // Competition and progression.

    void ShowAfk(Action onClose = {});
    void ShowTower();
    void ShowLeague();
    void ShowLeagueRoundPopup();
    void ShowLeagueSeasonPopup();
    void ShowRankStreakPopup();

    // Stories and readers.

    /// Slides the main menu to the messenger, on that hero's chat.
    void ShowMessenger(const HeroData& hero);
    void ShowStory();
    void ShowFrameVisualNovel(const PveData& mission);
    void ShowDossier();
    /// `hero` preselects a filter.
    void ShowAlbum(const HeroData* hero = nullptr);
    void ShowReader(const ShopScene& scene, Action onBuy, Action onClose);
    void ShowReaderFAQ(const FAQData& faq, Action onClose = {});
    /// The article with exactly this title; an unknown title opens nothing.
    void ShowReaderFAQ(const std::string& faqName, Action onClose = {});
    void ShowReaderFAQ(const TrialData& trial, Action onClose = {});
    void ShowReaderHero(const HeroData& hero, Action onClose = {});
    void ShowFullscreen(const std::string& animationAddress, const std::string& soundAddress);
    void ShowHeroFullscreen(const HeroData& hero);
    void ShowComics(const ComicsData& comics);

private:
    void Start() override;
    void Update() override;

    void StartLogin(Action onDone);
    void CheckContent();
    void GoToMain();
    void EnqueueStartupPopups();
    void ShowPreregPopup();
    /// Empties the stack and pushes `menu`.
    void ShowAlone(MenuBase& menu);
    /// Builds the screen if it is not there yet.
    MenuBase& FindScreen(const std::type_info& type);

    Node& root;
    Node& screens;
    std::vector<MenuBase*> menuStack;
    std::deque<Action> popupsQueue;
};
