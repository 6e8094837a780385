/*
 * Takes an opening through its phases. Each `Init` resets the menu and hands an action to the
 * opening animation; that action fills `prizes` and starts the reveals. `NextReward` then shows
 * one prize at a time, driven by a tap, a timer or the new hero screen's callback, and ends in the
 * overview. A prize is a pair of closures, so heroes, currencies and gifts share the same path.
 */
#include "heroes/chests/ui/MenuChestOpen.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "core/services/Extensions.h"
#include "core/services/SfxPlayer.h"
#include "shell/UI.h"

REGISTER_NODE(MenuChestOpen);

namespace {

constexpr float REVEAL_SECONDS = 1.5f;
/// The summary's cards pop in one after another, all within this time.
constexpr float DEAL_SECONDS = 0.5f;
constexpr int MAX_SMALL_GRID = 9;
constexpr int MAX_MEDIUM_GRID = 20;

}  // namespace

void MenuChestOpen::Init(const Chest& chest, Action onClosed) {
    // Copies the chest, because the answer arrives after this call has returned.
    const auto onAnswer = [this, chest](bool isUnlocked) {
        // Rolls and grants only once the backend has agreed; after a refusal the menu closes
        // without prizes.
        if (isUnlocked) return InitRewards(chest.Open());
        StartRoutine(CloseWhenOnTop());
    };
    PlayChest(chest.Data(), std::move(onClosed),
              [this, chest, onAnswer] { Net::Instance().RequestOpenChest(chest.ItemId(), Guard(onAnswer)); });
}

void MenuChestOpen::Init(const ChestData& chestData, const OrderedMap<const HeroData*, int>& addHeroes,
                         Action onClosed) {
    ChestReward reward = Chest(chestData).Open();
    // Appended after `Open` has granted the roll, so these heroes are shown but not granted a
    // second time.
    Extensions::Append(reward.heroes, addHeroes);
    Init(chestData, reward, std::move(onClosed));
}

void MenuChestOpen::Init(const ChestData& chestData, const ChestReward& reward, Action onClosed) {
    PlayChest(chestData, std::move(onClosed), [this, reward] { InitRewards(reward); });
}

void MenuChestOpen::Init(const std::vector<const GiftData*>& gifts, bool isParty, Action onClosed) {
    Prepare(Tr("ChestData.GiftBox"), std::move(onClosed));
    PlayOpening("chests/gift", isParty ? "party" : "box", "sfx/giftOpen", [this, gifts] { InitRewards(gifts); });
}

void MenuChestOpen::Prepare(const std::string& name, Action onClosed) {
    chestAnim.ClearTrack();
    onClose = std::move(onClosed);
    // Taps do nothing in this phase; `StartReveals` ends it.
    phase = Phase::OPENING;
    prizes.clear();
    revealedCount = 0;
    title.SetText(name);
    for (Node* part : std::initializer_list<Node*>{&card, &currency, &remaining, &overview}) part->SetActive(false);
    chestPlace.SetActive(true);
    chestPlace.SampleClip("makeRoom");
}

void MenuChestOpen::PlayChest(const ChestData& chestData, Action onClosed, Action onOpen) {
    Prepare(chestData.GetName(), std::move(onClosed));
    PlayOpening("chests/open", chestData.openAnimId, chestData.openSound, std::move(onOpen));
}

void MenuChestOpen::PlayOpening(const std::string& rig, const std::string& kind, const std::string& sound,
                                Action onOpen) {
    chestAnim.SetData(rig);
    chestAnim.Play(kind + "_start");
    // For the kind "party" this plays "party_start" and then "party_end".
    chestAnim.Queue(kind + "_end", true, std::move(onOpen));
    SfxPlayer::Instance().PlaySound(sound);
}

Routine MenuChestOpen::CloseWhenOnTop() {
    co_await Until([this] { return IsOnTop(); });
    Close();
}

void MenuChestOpen::Hide() {
    chestAnim.ClearTrack();
    SfxPlayer::Instance().PlayClosePopup();
    MenuBase::Hide();
}

bool MenuChestOpen::OnPointerClick(const PointerEvent&) {
    if (phase == Phase::OVERVIEW) {
        Close();
    } else if (phase == Phase::REVEALING && IsOnTop()) {
        NextReward();
    }
    return true;
}

void MenuChestOpen::InitRewards(const ChestReward& reward) {
    // Prizes are queued as heroes, gold, chips; `ShowOverview` relies on this order when it
    // reverses them.
    for (const HeroData* hero : reward.ListHeroes()) {
        const int count = reward.heroes.at(hero);
        // Captures the hero pointer and the count by value, since the closures outlive `reward`.
        prizes.push_back({[this, hero, count] { RevealHero(*hero, count); },
                          [hero, count](UIChestOverviewCard& slot) { slot.InitCard(*hero, count); }});
    }
    // An amount of zero gets no prize. With no prizes at all, the first `NextReward` goes straight
    // to the overview.
    if (const int gold = reward.gold; gold > 0) {
        prizes.push_back(
            {[this, gold] { currency.InitGold(gold); }, [gold](UIChestOverviewCard& slot) { slot.InitGold(gold); }});
    }
    if (const int chips = reward.chips; chips > 0) {
        prizes.push_back({[this, chips] { currency.InitChips(chips); },
                          [chips](UIChestOverviewCard& slot) { slot.InitChips(chips); }});
    }
    StartReveals();
}

void MenuChestOpen::InitRewards(const std::vector<const GiftData*>& gifts) {
    for (const GiftData* gift : gifts) {
        prizes.push_back(
            {[this, gift] { card.InitGift(*gift); }, [gift](UIChestOverviewCard& slot) { slot.InitGift(*gift); }});
    }
    StartReveals();
}

void MenuChestOpen::RevealHero(const HeroData& heroData, int count) {
    const Hero* hero = UserData::Instance().FindHero(heroData.Id());
    // The cards are granted before they are shown, so a new hero owns exactly the cards of this
    // prize. With a prize of 5, owning 5 at level 0 means new; owning 8 means that 3 were there
    // before.
    const bool isNew = hero && hero->CardsCount() == count && hero->RealLevel() == 0;
    if (!isNew) return card.Init(heroData, count);
    // `card` stays hidden here, and the new hero screen gets `NextReward` as its callback.
    UI::Instance().ShowNewHero(heroData, [this] { NextReward(); });
}

void MenuChestOpen::StartReveals() {
    phase = Phase::REVEALING;
    chestPlace.PlayClip("makeRoom");
    NextReward();
}

void MenuChestOpen::NextReward() {
    // A tap or callback may come before the timer ends; left running, the old timer would skip the
    // next prize early.
    waitNextRewardCoroutine.Stop();
    card.SetActive(false);
    currency.SetActive(false);
    if (revealedCount == Count(prizes)) return ShowOverview();

    // The count goes up before the prize is shown, so `remaining` tells how many are still to
    // come: with 4 prizes it reads 3 at the first, and is hidden at the last.
    prizes[revealedCount++].reveal();
    remaining.SetActive(revealedCount < Count(prizes));
    remaining.SetText(Count(prizes) - revealedCount);
    chestAnim.PlayClip("kick");
    SfxPlayer::Instance().PlaySound("sfx/cardReveal");
    waitNextRewardCoroutine = StartRoutine(WaitNextReward());
}

Routine MenuChestOpen::WaitNextReward() {
    // The reveal time starts only when this menu is on top, so time spent under another screen
    // does not use it up.
    co_await Until([this] { return IsOnTop(); });
    co_await Seconds(REVEAL_SECONDS);
    NextReward();
}

void MenuChestOpen::ShowOverview() {
    phase = Phase::OVERVIEW;
    chestPlace.SetActive(false);
    overview.SetActive(true);

    // The last prize comes first, which puts the sums at the top and the rarest hero at the end.
    const int count = Count(prizes);
    const std::vector<UIChestOverviewCard*> cards = ChooseContainer().Populate<UIChestOverviewCard>(count);
    for (int i = 0; i < count; ++i) {
        // With 3 prizes, the first slot gets prize 2 and the last slot prize 0.
        prizes[count - 1 - i].fill(*cards[i]);
        cards[i]->PopIn(DEAL_SECONDS * Fraction(i, count));
    }
}

Node& MenuChestOpen::ChooseContainer() {
    const int count = Count(prizes);
    // Up to 9 prizes use the small grid, 10 to 20 the medium one, and 21 or more the large one.
    Node& chosen = Find(count <= MAX_SMALL_GRID ? "small" : count <= MAX_MEDIUM_GRID ? "medium" : "large");
    // Hides the sibling grids too, as an earlier opening may have left another one active.
    for (Node* grid : chosen.Parent()->Children()) grid->SetActive(grid == &chosen);
    return chosen;
}
