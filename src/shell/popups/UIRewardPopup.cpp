/*
 * Shows prizes one at a time. Every `Init` turns its kind of reward into a `Prize` and adds it to
 * the `prizes` queue, whose front is the one on show. `Show` presents the front, `Confirm` sends
 * its bubble and closes, and `Hide` removes it and opens the popup again while others wait. A
 * prize must therefore be queued before the popup is opened.
 */
#include "shell/popups/UIRewardPopup.h"

#include "core/GameData.h"
#include "core/UserData.h"
#include "core/definitions/ChestData.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/skins/SkinRules.h"
#include "matchflow/events/SpinReward.h"
#include "shell/UI.h"
#include "shell/widgets/CurrencyLook.h"
#include "shop/gifts/GiftData.h"
#include "shop/wheel/Reward28Days.h"

REGISTER_NODE(UIRewardPopup);

namespace {

std::string RewardName(const std::string& what) {
    return Tr("Popup.Reward") + ": " + what;
}

std::string CurrencyName(Currency::Type type) {
    using enum Currency::Type;
    switch (type) {
        case CHIPS: return Tr("FrameShop.Chips");
        case GOLD: return Tr("FrameShop.Credits");
        case MEDALS: return Tr("FrameShop.Medals");
        case CAKES: return Tr("FrameShop.Cakes");
        case HERO_POINTS: return Tr("FrameShop.HeroPoints");
        case KEYS_A: return Tr("FrameShop.CryptoKeysA");
        case KEYS_B: return Tr("FrameShop.CryptoKeysB");
        case KEYS_C: return Tr("FrameShop.CryptoKeysC");
        case TICKETS_HEROPASS: return Tr("FrameShop.HeropassTicket");
        case NANOFIBER: return Tr("FrameShop.Nanofiber");
        case TRIAL_SPINS: return Tr("FrameShop.TrialSpins");
        // Types not listed, such as `NONE`, get an empty name, so the title ends after the colon.
        default: return {};
    }
}

}  // namespace

void UIRewardPopup::Awake() {
    Bind("confirmBtn", [this] { Confirm(); });
}

void UIRewardPopup::Init(Currency::Type type, int count, Action onDone) {
    Enqueue({.name = RewardName(CurrencyName(type)), .count = count, .icon = CurrencyIcon(type), .currency = type},
            std::move(onDone));
}

void UIRewardPopup::Init(const ChestData& chest, Action onDone) {
    Enqueue({.name = RewardName(chest.GetName()), .icon = chest.icon}, std::move(onDone));
}

void UIRewardPopup::Init(const HeroData& hero, int count, Action onDone) {
    Enqueue({.name = RewardName(hero.heroName), .count = count, .cardOf = &hero}, std::move(onDone));
}

void UIRewardPopup::Init(const GiftData& gift, int count, Action onDone) {
    Enqueue({.name = RewardName(gift.GetName()), .count = count, .icon = gift.icon}, std::move(onDone));
}

void UIRewardPopup::InitGiftbox(Action onDone) {
    Enqueue({.name = RewardName(Tr("ChestData.GiftBox")), .icon = "icons/giftBox"}, std::move(onDone));
}

void UIRewardPopup::InitDialog(const HeroData& hero, Action onDone) {
    Enqueue({.name = RewardName(Tr("Popup.Reward.Dialog", hero.heroName)), .icon = hero.chatIcon}, std::move(onDone));
}

void UIRewardPopup::Init(const SkinData& skin, Action onDone) {
    const Hero* wearer = UserData::Instance().FindHero(skin.hero->Id());
    // The skin is new if the player lacks the hero, or has the hero without this skin.
    InitSkin(skin, !wearer || !wearer->HasSkin(&skin), std::move(onDone));
}

void UIRewardPopup::InitSkin(const SkinData& skin, bool isNew, Action onDone) {
    // A new skin's caption tells its improvement; a duplicate's tells the value that `SkinRules`
    // gives for it.
    std::string caption = isNew ? Tr("Popup.SkinTitle", skin.hero->heroName, skin.ImprovePercent())
                                : Tr("Popup.ExistingSkinTitle", SkinRules::DuplicateValue(skin));
    Enqueue({.name = std::move(caption), .skin = &skin}, std::move(onDone));
}

// Shows one prize, the first that is present in the order amount, skin, chest, hero. An amount of
// 0 falls through to the skin.
void UIRewardPopup::Init(const WheelReward& reward, Action onDone) {
    const auto [type, count] = reward.FirstAmount();
    if (count > 0) return Init(type, count, std::move(onDone));
    if (reward.skin) return InitSkin(*reward.skin, reward.isNewSkin, std::move(onDone));
    if (reward.chest) return Init(*reward.chest, std::move(onDone));
    // With a count of 0 the value text stays blank.
    if (reward.hero) return Init(*reward.hero, 0, std::move(onDone));
    Init(Currency::Type::NONE, 0, std::move(onDone));
}

void UIRewardPopup::Init(const SpinReward& reward, Action onDone) {
    const GameData& game = GameData::Instance();
    // An id that `GameData` does not find gives null, and the search goes on with the next kind,
    // as if this part were absent.
    if (const HeroData* hero = reward.dialog ? game.FindHero(reward.dialog->heroId) : nullptr) {
        return InitDialog(*hero, std::move(onDone));
    }
    if (const HeroData* hero = reward.hero ? game.FindHero(reward.hero->heroId) : nullptr) {
        return Init(*hero, reward.hero->count, std::move(onDone));
    }
    if (const GiftData* gift = reward.gift ? game.FindGift(reward.gift->giftId) : nullptr) {
        return Init(*gift, reward.gift->count, std::move(onDone));
    }
    if (const ChestData* chest = reward.chest ? game.FindChest(reward.chest->chestId) : nullptr) {
        return Init(*chest, std::move(onDone));
    }
    const SpinReward::Currency currency = reward.currency.value_or(SpinReward::Currency());
    Init(currency.GetType(), currency.count, std::move(onDone));
}

// Only queues the prize; while another is on show, it waits its turn.
void UIRewardPopup::Enqueue(Prize prize, Action onDone) {
    prize.onDone = std::move(onDone);
    prizes.push_back(std::move(prize));
}

void UIRewardPopup::Show() {
    Present(prizes.front());
    MenuBase::Show();
}

void UIRewardPopup::Hide() {
    // The callback must be taken before `pop_front`, which destroys the prize.
    onClose = std::move(prizes.front().onDone);
    prizes.pop_front();
    MenuBase::Hide();
    // With two prizes queued, the first closing reopens the popup with the second, and the second
    // closing leaves it shut.
    if (!prizes.empty()) Open();
}

void UIRewardPopup::Present(const Prize& prize) {
    Find<Text>("rewardName").SetText(prize.name);
    // A count of 3 shows as "x3"; a count of 0 leaves the text blank.
    Find<Text>("rewardValue").SetText(prize.count > 0 ? Format("x{}", prize.count) : "");
    Find<Image>("rewardIcon").SetSprite(prize.icon);

    // The same nodes serve every prize, so the card is switched off again for a prize without one.
    Find("cardReward").SetActive(prize.cardOf);
    if (prize.cardOf) {
        Find("cardGround").SetColor(prize.cardOf->element->statColor);
        Find<Image>("heroIcon").SetSprite(prize.cardOf->cardIcon);
        Find<Image>("rankIcon").SetSprite(prize.cardOf->tier->icon);
    }

    Skeleton& skinHeroAnim = Find<Skeleton>("skinHeroAnim");
    skinHeroAnim.SetActive(prize.skin);
    if (prize.skin) {
        // The skin and the animation belong to the skeleton data, so the data goes in first.
        skinHeroAnim.SetData(prize.skin->hero->skeleton);
        skinHeroAnim.SetSkin(prize.skin->id);
        skinHeroAnim.Play("idle", true);
    }
}

void UIRewardPopup::Confirm() {
    // Uses the front prize before `Close`, because `Hide` removes it.
    UI::Instance().ShowRewardBubble(prizes.front().currency, prizes.front().count, &Find("confirmBtn"));
    Close();
}
