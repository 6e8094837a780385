/*
 * Pays out a wheel prize and swaps prizes the player already has for chests. GiveReward acts on
 * the first part present, so the Replace methods must clear the old part as well as set the chest.
 * Ids that the game data does not know pay nothing and raise no error.
 */
#include "matchflow/events/SpinReward.h"

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/base/Record.h"
#include "heroes/chests/Chest.h"
#include "matchflow/events/Trials.h"

namespace {

constexpr const char* CHEST_FOR_HERO = "Chest8";
constexpr const char* CHEST_FOR_DIALOG = "Chest5";

std::optional<SpinReward::OpenedChest> OpenChest(const std::string& chestId) {
    const ChestData* chest = GameData::Instance().FindChest(chestId);
    if (!chest) return std::nullopt;
    // The chest is opened here, once; the caller gets its contents together with the data needed
    // to show it.
    return SpinReward::OpenedChest{chest, Chest(*chest).Open()};
}

/// False when the hero has that dialog already.
bool GiveDialog(const SpinReward::Dialog& prize) {
    Hero* hero = UserData::Instance().FindHero(prize.heroId);
    // A player without the hero also gets false, and GiveReward then pays the chest instead of the
    // dialog.
    if (!hero || !hero->AddDialog(prize.dialogId)) return false;
    hero->Save({HeroRecord::DIALOGS});
    return true;
}

void GiveGift(const SpinReward::Gift& prize) {
    if (const GiftData* gift = GameData::Instance().FindGift(prize.giftId)) {
        UserData::Instance().GrantGift(*gift, prize.count);
    }
}

void GiveCurrency(const SpinReward::Currency& prize) {
    if (prize.GetType() != Currency::Type::NONE) UserData::Instance().Grant(prize.GetType(), prize.count);
}

}  // namespace

bool SpinReward::IsDone() const {
    return Trials::Instance().IsSpinDone(*this);
}

std::optional<SpinReward::OpenedChest> SpinReward::GiveReward() const {
    if (dialog) {
        // A dialog that was added falls through to the empty result, as there is no chest to show.
        if (!GiveDialog(*dialog)) return OpenChest(CHEST_FOR_DIALOG);
    } else if (hero) {
        UserData::Instance().AddHero(GameData::Instance().FindHero(hero->heroId), hero->level, hero->count, true);
    } else if (gift) {
        GiveGift(*gift);
    } else if (chest) {
        return OpenChest(chest->chestId);
    } else if (currency) {
        GiveCurrency(*currency);
    }
    return std::nullopt;
}

void SpinReward::ReplaceIfOwned() {
    const UserData& user = UserData::Instance();
    // A swapped hero ends the check, so one call replaces at most one part.
    if (hero && user.FindAvailableHero(hero->heroId)) return ReplaceHero();
    if (!dialog) return;
    // The leading colons reach the player's hero class; inside SpinReward, plain Hero names the
    // prize part.
    const ::Hero* owner = user.FindHero(dialog->heroId);
    if (owner && owner->FindDialog(dialog->dialogId)) ReplaceDialog();
}

void SpinReward::ReplaceHero() {
    // GiveReward tests the hero before the chest, so a hero left in place would still be the prize
    // paid.
    hero.reset();
    chest = Chest{CHEST_FOR_HERO};
}

void SpinReward::ReplaceDialog() {
    dialog.reset();
    chest = Chest{CHEST_FOR_DIALOG};
}

void SpinReward::Fields(Record& r) {
    r("dialog", dialog)("hero", hero)("gift", gift)("chest", chest)("currency", currency)("rate", rate);
}

void SpinReward::Dialog::Fields(Record& r) {
    r("heroId", heroId)("dialogId", dialogId);
}

void SpinReward::Hero::Fields(Record& r) {
    r("heroId", heroId)("level", level)("count", count);
}

void SpinReward::Gift::Fields(Record& r) {
    r("giftId", giftId)("count", count);
}

void SpinReward::Chest::Fields(Record& r) {
    r("chestId", chestId);
}

Currency::Type SpinReward::Currency::GetType() const {
    using enum ::Currency::Type;
    // The comparison is exact: "GL" is gold, but "gl" would end up as NONE and GiveCurrency would
    // skip it.
    if (currencyId == "GL") return GOLD;
    return currencyId == "nanofiber" ? NANOFIBER : NONE;
}

void SpinReward::Currency::Fields(Record& r) {
    r("currencyId", currencyId)("count", count);
}
