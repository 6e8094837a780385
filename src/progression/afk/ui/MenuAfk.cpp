/*
 * Shows the idle rewards of `Afk` and collects them. The rates are filled in once per `Init`,
 * while the piled-up prizes are redrawn whenever `Afk` raises `onUpdate` and the menu is open.
 * `Update` drives the countdown and asks `Afk` for a check when an hour completes, which comes
 * back as a `Refresh` through that event.
 */
#include "progression/afk/ui/MenuAfk.h"

#include "core/GameData.h"
#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "core/services/TimeString.h"
#include "progression/afk/Afk.h"
#include "shop/gifts/GiftData.h"

REGISTER_NODE(MenuAfk);

void MenuAfk::Awake() {
    Bind("btnCollect", [this] { Collect(); });
    Afk::Instance().onUpdate.Subscribe(*this, [this] {
        if (IsOpen()) Refresh();
    });
}

void MenuAfk::Init(Action closeAction) {
    onClose = std::move(closeAction);
    ShowRates();
    Refresh();
    scroll.SetOffset(0);
}

void MenuAfk::ShowRates() {
    const Afk& afk = Afk::Instance();
    // A factor of 1.25 shows as "+25%".
    bonusValue.SetText(Format("+{}%", RoundToInt((afk.BonusFactor() - 1) * 100)));
    const auto showRate = [&](std::string_view id, int rate) {
        Find(id).Find<Text>("value").SetText(Format("+{}{}", afk.PerHour(rate), Tr("Afk.PerHour")));
    };
    showRate("goldRate", afk.GoldRate());
    showRate("chipsRate", afk.ChipsRate());
    showRate("nanofiberRate", afk.NanofiberRate());
    showRate("cardsRate", afk.CardsRate());
    showRate("giftsRate", afk.GiftsRate());
}

void MenuAfk::Refresh() {
    const Afk& afk = Afk::Instance();
    const GameData& game = GameData::Instance();
    rewards.Clear();
    rewards.AddCurrency(Currency::Type::GOLD, afk.Gold());
    rewards.AddCurrency(Currency::Type::CHIPS, afk.Chips());
    rewards.AddCurrency(Currency::Type::NANOFIBER, afk.Nanofiber());
    for (const auto& [heroId, count] : afk.Heroes()) {
        // An id that the game data does not know is left out of the list.
        if (const HeroData* hero = game.FindHero(heroId)) rewards.AddPrize(hero->miniIcon, count);
    }
    for (const auto& [giftId, count] : afk.Gifts()) {
        if (const GiftData* gift = game.FindGift(giftId)) rewards.AddPrize(gift->icon, count);
    }
    emptyNote.SetActive(rewards.IsEmpty());
}

void MenuAfk::Update() {
    Afk& afk = Afk::Instance();
    const DateTime now = UserData::Time();
    // The store's own check can come up to an hour late, which would leave this countdown standing at zero.
    if (afk.NextPickupTime() <= std::min(now, afk.FullTime())) afk.CheckItems();

    const std::string countdown = TimeString::GetTimeStringShort(afk.NextPickupTime() - now);
    timer.SetText(now < afk.FullTime() ? Tr("Afk.Timer") + " " + countdown : Tr("Afk.TimerFull"));
    btnCollect.SetGray(IsOpen() && !afk.CanPickup());
}

void MenuAfk::Collect() {
    // A pickup within the first hour would restart the clock and lose the time gathered so far.
    if (!Afk::Instance().CanPickup()) return;
    SfxPlayer::Instance().PlayPurchase();
    Afk::Instance().Pickup();
    Close();
}
