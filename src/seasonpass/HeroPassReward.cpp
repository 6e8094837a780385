/*
 * Turns a reward's item id and count into an actual grant. Collect tries the id against the
 * currencies, cakes, fads, keys, chests and skins in turn and stops at the first kind that fits. A
 * skin reward carries no skin id, so HeroPass supplies the skin that is current at the moment of
 * the call. AggregatedRewards merges rewards in memory and grants nothing itself.
 */
#include "seasonpass/HeroPassReward.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "engine/base/Record.h"
#include "seasonpass/HeroPass.h"
#include "shell/UI.h"
#include "shop/Shop.h"

namespace {

void GrantKeys(const std::string& itemId, int count) {
    for (const TierData* tier : GameData::Instance().tiers) {
        if (tier->ckeyItemId == itemId) return UserData::Instance().GrantKeys(tier->rarity, count);
    }
}

void GrantFads(const HeroPassReward& reward) {
    UserData& user = UserData::Instance();
    // Counts from the later of the current end and now, so remaining time is kept and a lapsed end
    // costs nothing: a count of 2 adds 14 days.
    user.SetFadsEndTime(std::max(user.FadsEndTime(), UserData::Time()).AddDays(reward.FadsDays()));
    Net::Instance().RequestAddItem(ItemIds::FADS, reward.count);
}

void GrantSkin(const SkinData& skin, Action onFailed) {
    // The callback holds the skin by reference, so the skin data must outlive the request.
    Net::Instance().RequestAddItem(skin.ItemId(), 1, [&skin, onFailed](const std::optional<std::string>& instanceId) {
        instanceId ? Shop::Instance().OnBuySkin(skin, *instanceId) : Run(onFailed);
    });
}

}  // namespace

const ChestData* HeroPassReward::GetChest() const {
    return IsChest() ? ChestData::FromItemId(itemId) : nullptr;
}

const SkinData* HeroPassReward::GetSkin() const {
    return IsSkin() ? HeroPass::Instance().GetSkin(count != 0) : nullptr;
}

void HeroPassReward::Collect(Action onFailed) const {
    if (itemId == "GL" || itemId == "CH") return UserData::Instance().Grant(Currency::GetType(itemId), count);
    if (itemId == ItemIds::CAKES) return UserData::Instance().Grant(Currency::Type::CAKES, count);
    if (itemId == ItemIds::FADS) return GrantFads(*this);
    if (itemId.starts_with("ckey")) return GrantKeys(itemId, count);
    if (const ChestData* chest = GetChest()) return UI::Instance().ShowChestOpen(*chest);
    // An id that fits nothing, or a skin outside any season, ends here with no grant and without
    // running onFailed.
    if (const SkinData* skin = GetSkin()) GrantSkin(*skin, std::move(onFailed));
}

void HeroPassReward::Fields(Record& r) {
    r("itemId", itemId)("count", count);
}

void AggregatedRewards::Add(const HeroPassReward& reward) {
    const auto same = std::ranges::find_if(rewards, [&](const HeroPassReward& held) {
        return held.itemId == reward.itemId && (!held.IsSkin() || (held.count == 0) == (reward.count == 0));
    });
    if (same == rewards.end()) {
        rewards.push_back(reward);
    } else {
        same->count += reward.count;
    }
}

std::vector<HeroPassReward> AggregatedRewards::ToList() const {
    std::vector<HeroPassReward> list = rewards;
    // False sorts before true, which puts chests last; equal counts stay in the order they were
    // added.
    std::ranges::stable_sort(list, {}, [](const auto& reward) { return std::pair(reward.IsChest(), reward.count); });
    return list;
}
