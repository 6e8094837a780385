/*
 * Carries out an answer in a chat and manages the pool of replies that answers use up. Answer
 * extends the dialog's path, unlocks the scene at the end of the chat, takes the payment and saves
 * the hero. Fill and Enlarge change the pool without charging for it, so the caller has to collect
 * FillPrice or EnlargePrice.
 */
#include "story/dialogs/Replies.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/TitleData.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "core/player/Achievements.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "story/dialogs/Dialog.h"

namespace {

constexpr int FIRST_POOL_SIZE = 2;
constexpr TimeSpan REFILL_INTERVAL = TimeSpan::FromHours(1);

const TitleData::Config::RepliesPrices& Prices() {
    return TitleData::Instance().ConfigData().repliesPrices;
}

int EnlargementsBought() {
    // Derived from the pool size, not stored: a pool of 5 means 3 bought. It is also the index of
    // the next price, so changing FIRST_POOL_SIZE shifts the prices of existing players.
    return std::max(UserData::Instance().MaxReplies() - FIRST_POOL_SIZE, 0);
}

void SpendReply() {
    UserData& user = UserData::Instance();
    // The timer starts only when the pool stops being full. Below that it is already running, and
    // a surplus such as 7 of 5 starts none until it is used up.
    if (user.Replies() == user.MaxReplies()) {
        user.SetRepliesRefillTime(UserData::Time() + REFILL_INTERVAL);
        user.SaveReplies();
    }
    user.SetReplies(user.Replies() - 1);
    Net::Instance().RequestConsumeItem(ItemIds::REPLY, 1);
    Achievements::Instance().UpdateRepliesConsumedStat();
}

void SpendGift(const DialogData::Response::Gift& cost) {
    const GiftData* gift = GameData::Instance().FindGift(cost.itemId);
    // MissingGifts never reports an unknown gift, so it is skipped here too and costs nothing.
    if (!gift) return;
    UserData::Instance().Gifts()[gift] -= cost.count;
    Net::Instance().RequestConsumeItem(cost.itemId, cost.count);
    Achievements::Instance().UpdateGiftsConsumedStat(cost.count);
}

}  // namespace

bool Replies::CanPayGifts(const Dialog& dialog, const DialogData::Response& response) {
    return dialog.IsRewarded() || response.MissingGifts().empty();
}

// The caller must have checked that the response belongs to the current request and can be paid
// for, as nothing here refuses it.
void Replies::Answer(Hero& hero, Dialog& dialog, const DialogData::Response& response) {
    // Response 11 leading to request 2 turns the path 1 into 1, 11, 2. CurrentRequest below
    // depends on this.
    dialog.path.insert(dialog.path.end(), {response.id, response.nextRequestId});
    dialog.messageTime = UserData::Time();
    const DialogData::Request* reached = dialog.CurrentRequest();
    if (reached && reached->responses.empty()) hero.AddScene(*dialog.Data());
    if (!dialog.IsRewarded()) {
        SpendReply();
        std::ranges::for_each(response.gifts, SpendGift);
    }
    // Saved last, so that the record includes the new path and time.
    hero.Save({HeroRecord::DIALOGS});
}

std::string Replies::CounterText() {
    const UserData& user = UserData::Instance();
    const int replies = user.Replies();
    // A surplus drops the maximum: 7 of 5 reads "7", while a full pool reads "5/5".
    return replies > user.MaxReplies() ? Format("{}", replies) : Format("{}/{}", replies, user.MaxReplies());
}

bool Replies::CanFill() {
    return UserData::Instance().Replies() < UserData::Instance().MaxReplies();
}

int Replies::FillPrice() {
    return Prices().fillPool;
}

void Replies::Fill() {
    UserData& user = UserData::Instance();
    // A full pool needs no timer; SpendReply starts a new one. The clamp below keeps a surplus
    // from being taken away.
    user.SetRepliesRefillTime({});
    user.Grant(Currency::Type::REPLIES, std::max(user.MaxReplies() - user.Replies(), 0));
    user.SaveReplies();
}

bool Replies::CanEnlarge() {
    return EnlargementsBought() < Count(Prices().addPool);
}

std::optional<int> Replies::EnlargePrice() {
    const std::vector<int>& prices = Prices().addPool;
    if (prices.empty()) return std::nullopt;
    // Once all are bought the last price stays on show: with prices 10 and 20, both a pool of 3
    // and one of 4 give 20.
    return CanEnlarge() ? prices[EnlargementsBought()] : prices.back();
}

void Replies::Enlarge() {
    // Raised before Fill, so that the new place is filled too: 1 of 2 becomes 3 of 3.
    UserData::Instance().SetMaxReplies(UserData::Instance().MaxReplies() + 1);
    Fill();
}
