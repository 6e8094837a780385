/*
 * Turns what the game wants stored or fetched into backend calls and hands the answers back
 * through callbacks. Server functions go through Call; Write adds the failure handler from
 * ReadBackOnFailure, and CallForSuccess reduces the outcome to a bool when somebody listens.
 * Requests that change an existing hero go through `characters` first, which supplies the
 * character id for the packet. Answers about the leaderboards and the league go straight to those
 * singletons.
 */
#include "core/Net.h"

#include "core/UserData.h"
#include "core/net/HeroCharacters.h"
#include "core/net/PacketsClient.h"
#include "engine/base/Log.h"
#include "match/record/GameLog.h"
#include "platform/Platform.h"
#include "progression/boards/Leaderboard.h"
#include "progression/boards/PartyLeaderboard.h"
#include "progression/league/League.h"
#include "story/dialogs/Dialog.h"

namespace {

using PacketsClient::Function;
using PacketsClient::PlayerFunction;

constexpr int HTTP_CONFLICT = 409;

// Gives one entry of key and JSON text. DIALOGS leaves the switch for the return below it, so that
// every path returns a value.
std::pair<std::string, std::string> Serialize(const Hero& hero, HeroRecord record) {
    switch (record) {
        case HeroRecord::DATA: return {"data", ToJson(HeroSaveData(hero))};
        case HeroRecord::LEVEL: return {"level", ToJson(HeroLevelSaveData(hero))};
        case HeroRecord::SCENES: return {"scenes", ToJson(HeroScenesSaveData(hero))};
        case HeroRecord::DIALOGS: break;
    }
    return {"dialogs", ToJson(HeroDialogsSaveData(hero))};
}

/// Gives an answer to its reader; one that cannot be read leaves the last good one in place.
template <class Owner, class Base>
auto AnswerTo(Owner& owner, void (Base::*read)(const FunctionResult&)) {
    // Holds the owner by reference, so the owner must outlive the call; the callers here pass
    // singletons. Only a RecordError is caught, and any other exception passes through.
    return [&owner, read](const FunctionResult& result) {
        try {
            (owner.*read)(result);
        } catch (const RecordError& error) {
            Log::Warn("backend: an unreadable answer: {}", error.what());
        }
    };
}

// Calls onDone without checking it, so it must be set.
auto AsAmount(Net::OnAmount onDone) {
    return [onDone = std::move(onDone)](const FunctionResult& result) { onDone(result.AsInt()); };
}

}  // namespace

Net::Net(Platform& platform, DateTime deviceTime)
    : platform(platform),
      backend(platform.backend),
      characters(std::make_unique<HeroCharacters>(backend)),
      startTime(deviceTime) {}

// Defined here because HeroCharacters is a complete type in this file, which its unique_ptr needs
// in order to delete it.
Net::~Net() = default;

void Net::Call(const FunctionRequest& request, OnFunctionResult onResult, OnFailure onFailure) {
    backend.ExecuteFunction(request, std::move(onResult), std::move(onFailure));
}

void Net::Write(const FunctionRequest& request, OnFunctionResult onResult) {
    Call(request, std::move(onResult), ReadBackOnFailure());
}

void Net::CallForSuccess(const FunctionRequest& request, OnSuccess onDone) {
    // Without a listener, a failure goes to the read-back handler. With one, it is reported as
    // false and no read-back follows, so the caller has to undo whatever it assumed.
    if (!onDone) return Write(request);
    Call(
        request, [onDone](const FunctionResult& result) { onDone(result.AsBool()); },
        [onDone](const BackendError&) { onDone(false); });
}

void Net::UpdateUserData(BackendData data) {
    // `data` is this method's own copy, so dropping entries leaves the caller's intact. Keys in
    // unreadKeys are held back, and if nothing else remains no call is made.
    std::erase_if(data, [this](const auto& entry) { return unreadKeys.contains(entry.first); });
    if (!data.empty()) backend.UpdateUserData(data, {}, ReadBackOnFailure());
}

void Net::RequestAddItem(const std::string& itemId, int count, OnText onDone) {
    // Such a count sends nothing and onDone is not called, unlike in RequestSubtractCurrency,
    // which answers false.
    if (count <= 0) return;
    const auto request = Function("AddItem", PacketsClient::ModifyItemCount{itemId, count});
    if (!onDone) return Write(request);
    Call(
        request, [onDone](const FunctionResult& result) { onDone(result.Text()); },
        [onDone](const BackendError&) { onDone(std::nullopt); });
}

void Net::RequestConsumeItem(const std::string& itemId, int count, OnSuccess onDone) {
    if (count <= 0) return;
    CallForSuccess(Function("ConsumeItem", PacketsClient::ModifyItemCount{itemId, count}), std::move(onDone));
}

void Net::RequestAddCurrency(Currency::Type type, int count) {
    if (count > 0)
        Write(Function("AddUserCurrency", PacketsClient::ModifyUserCurrency{Currency::GetCode(type), count}));
}

void Net::RequestSubtractCurrency(Currency::Type type, int count, OnSuccess onDone) {
    if (count > 0) {
        const PacketsClient::ModifyUserCurrency packet{Currency::GetCode(type), count};
        CallForSuccess(Function("SubtractUserCurrency", packet), std::move(onDone));
    } else if (onDone) {
        // Runs before this method returns, so the caller must be ready for its answer by then.
        onDone(false);
    }
}

void Net::RequestBuyItem(const std::string& itemId, Currency::Type type, int price, OnItems onDone) {
    // Captures copies, since it runs after this method has returned and may need them to send the
    // same purchase again. After two conflicts and then a success, onDone runs once, with the
    // items; a failure other than a conflict ends the attempt with nullopt. Both paths call
    // onDone, so it must be set.
    const auto onFailure = [=, this](const BackendError& error) {
        if (error.httpCode == HTTP_CONFLICT) return RequestBuyItem(itemId, type, price, onDone);
        onDone(std::nullopt);
    };
    backend.PurchaseItem({itemId, CATALOG_VERSION, Currency::GetCode(type), price}, onDone, onFailure);
}

void Net::RequestOpenChest(const std::string& itemInstanceId, OnSuccess onDone) {
    backend.UnlockContainerInstance(
        itemInstanceId, [onDone] { onDone(true); }, [onDone](const BackendError&) { onDone(false); });
}

void Net::RequestInventory(std::function<void(const Inventory&)> onDone) {
    backend.GetUserInventory(std::move(onDone), RetryPopup());
}

void Net::RequestAddHero(const Hero& hero, Action onDone) {
    characters->Create(hero);
    // onDone waits for WithCharacter to supply the character's id, and so does not run as soon as
    // Create returns. The id itself is not passed on.
    if (onDone) characters->WithCharacter(hero, [onDone = std::move(onDone)](const std::string&) { onDone(); });
}

void Net::RequestUpgradeHero(const Hero& hero, const UpgradeCosts& spent) {
    // Filled before the id is known, so the packet holds the hero as it is at the request.
    // Building it in the callback would need the hero to be still alive then, and would send any
    // later changes along with these costs.
    PacketsClient::UpgradeHero packet{.ckeyId = hero.Data().tier->ckeyItemId,
                                      .data = HeroSaveData(hero),
                                      .level = HeroLevelSaveData(hero),
                                      .scenes = HeroScenesSaveData(hero),
                                      .spent = spent};
    // Mutable because the id is written into the lambda's own copy of the packet.
    characters->WithCharacter(hero, [this, packet](const std::string& charId) mutable {
        packet.charId = charId;
        Write(Function("UpgradeHero", packet));
    });
}

void Net::RequestAddHeroCards(const Hero& hero, int count) {
    // Takes only the count along, not the hero, which need not outlive the request.
    characters->WithCharacter(hero, [this, count](const std::string& charId) {
        Write(Function("AddHeroCards", PacketsClient::AddHeroCards{charId, count}));
    });
}

void Net::RequestMoveItemToHero(const Hero& hero, const std::string& itemInstanceId) {
    characters->WithCharacter(hero, [this, itemInstanceId](const std::string& charId) {
        Write(Function("MoveItemToHero", PacketsClient::MoveItemToHero{charId, itemInstanceId}));
    });
}

void Net::RequestUpdateHeroData(const Hero& hero, const std::vector<HeroRecord>& records) {
    BackendData data;
    // Serialized now, so changes made while the id is awaited are not included. The records have
    // separate keys, and one that is listed twice is sent once.
    for (const HeroRecord record : records) data.insert(Serialize(hero, record));
    characters->WithCharacter(hero, [this, data](const std::string& charId) {
        backend.UpdateCharacterData(charId, data, {}, ReadBackOnFailure());
    });
}

void Net::RequestRecordedMatch(const FunctionRequest& request, OnText onResult) {
    // The reader gets the text, or nullopt if the call fails, so it hears of both outcomes.
    Call(
        request, [onResult](const FunctionResult& result) { onResult(result.Text()); },
        [onResult](const BackendError&) { onResult(std::nullopt); });
}

void Net::RequestLog(OnText onResult) {
    RequestRecordedMatch(Function("RequestLog2", PacketsClient::RequestLog::Own()), std::move(onResult));
}

void Net::RequestPvELog(int missionId, OnText onResult) {
    const PacketsClient::RequestPvELog packet{.missionId = missionId};
    RequestRecordedMatch(PlayerFunction("RequestPvELog", packet), std::move(onResult));
}

void Net::SendLog(const std::string& log) {
    const UserData& user = UserData::Instance();
    Write(PlayerFunction("SendLog", PacketsClient::SendLog{user.ActualRating(), user.Strength(), log, playFabId}));
}

void Net::UploadLogs(const std::vector<GameLog>& logs) {
    std::vector<PacketsClient::LogRecord> records;
    records.reserve(logs.size());
    for (const GameLog& log : logs)
        records.push_back({log.rating, static_cast<float>(log.Strength()), ToJson(log), log.version});
    // The whole batch travels in one request. Its failure goes to the handler from RetryPopup
    // instead of the read-back that Write would attach, and its answer is not used.
    Call(PlayerFunction("UploadLogs", records), {}, RetryPopup());
}

void Net::UpdateLeaderboard(int cups) {
    const PacketsClient::BoardPlayer packet{playFabId, UserData::Instance().Name(), "cups", cups,
                                            PacketsClient::Look::Own()};
    // The answer to the update is itself read as the new list, so no second request is needed to
    // refresh the board.
    Write(PlayerFunction("UpdateLeaderboard", packet), AnswerTo(Leaderboard::Instance(), &Leaderboard::UpdateList));
}

void Net::UpdatePartyLeaderboard(int medals) {
    const PacketsClient::BoardPlayer packet{playFabId, UserData::Instance().Name(), "medals", medals,
                                            PacketsClient::Look::Own()};
    Write(Function("UpdatePartyLeaderboard", packet),
          AnswerTo(PartyLeaderboard::Instance(), &PartyLeaderboard::UpdateList));
}

void Net::UpdateLeague(int score) {
    Write(Function("UpdateLeague", PacketsClient::LeaguePlayer::Own(score)),
          AnswerTo(League::Instance(), &League::Refresh));
}

void Net::CollectLeagueReward() {
    // Read by the same method as the answer to UpdateLeague, so both functions must answer in the
    // same form.
    Write({"CollectLeagueReward"}, AnswerTo(League::Instance(), &League::Refresh));
}

void Net::RequestGetTowerJackpot(OnAmount onDone) {
    // No failure handler is passed, so onDone hears only of a success.
    Call({"GetTowerJackpot"}, AsAmount(std::move(onDone)));
}

void Net::RequestAddTowerJackpot(int count) {
    if (count > 0) Write(Function("AddTowerJackpot", count));
}

void Net::RequestTryTowerJackpot(OnAmount onDone) {
    // Sent as a write, so a failure goes to the read-back handler and onDone is not called.
    Write(Function("TryTowerJackpot", playFabId), AsAmount(std::move(onDone)));
}
