#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/definitions/Currency.h"
#include "core/player/Hero.h"
#include "engine/base/Service.h"
#include "platform/BackendTypes.h"

class BackendClient;
class HeroCharacters;
struct GameLog;
struct Platform;

/// What a hero's upgrades have cost. Cards are negative when keys gave more than the levels took.
struct UpgradeCosts {
    int gold = 0;
    int chips = 0;
    int cards = 0;
    int ckeys = 0;
};

/// The game's only client of the backend: the login, and every request after it.
///
/// Answers arrive on a later frame. A read that takes no callback reports no failure. A callback that captures a
/// node must be guarded by it.
class Net : public Service<Net> {
public:
    using OnText = std::function<void(const std::optional<std::string>&)>;
    using OnSuccess = std::function<void(bool)>;
    using OnAmount = std::function<void(int)>;
    using OnItems = std::function<void(const std::optional<std::vector<ItemInstance>>&)>;

    Net(Platform& platform, DateTime deviceTime);
    ~Net() override;

    // The login.
    /// Runs the login steps in turn and then `onDone`, which runs again whenever the player retries a later failure.
    void StartLogin(Action onDone);
    float QueueProgress() const;
    bool IsLoggedIn() const { return queue.size() == 1; }
    /// Logs the report and shows the connection popup, whose OK runs the head of the login queue again.
    void OnError(const std::string& report);
    const std::string& PlayFabId() const { return playFabId; }
    /// The server's time at login, or the device's until the server has answered, plus the real time since.
    DateTime ServerTime() const;
    /// Whether every feature has read its stored record.
    bool UserDataReceived() const { return userDataReceived; }

    // The player's state. A count of 0 or less sends nothing. A write that the server refuses, or that a server without
    // receipts may have lost, and whose caller takes no failure, makes the balances be read again and the player told.
    /// Writes records by key. A stored record that the login has not read is never overwritten.
    void UpdateUserData(BackendData data);
    /// Sends the player's name. `onDone` runs once the server has it, or could not say; a name that it refuses stops
    /// the game with a message that asks for another.
    void UpdateDisplayName(Action onDone = {});
    /// `onDone` gets the item instance id, or nothing on failure; it never runs when nothing is sent.
    void RequestAddItem(const std::string& itemId, int count, OnText onDone = {});
    /// `onDone` never runs when nothing is sent.
    void RequestConsumeItem(const std::string& itemId, int count, OnSuccess onDone = {});
    void RequestAddCurrency(Currency::Type type, int count);
    /// `onDone` gets false at once when nothing is sent.
    void RequestSubtractCurrency(Currency::Type type, int count, OnSuccess onDone = {});
    /// `onDone` gets the granted items, or nothing on failure.
    void RequestBuyItem(const std::string& itemId, Currency::Type type, int price, OnItems onDone);
    void RequestOpenChest(const std::string& itemInstanceId, OnSuccess onDone);
    /// A failure shows the connection popup.
    void RequestInventory(std::function<void(const Inventory&)> onDone);

    // Heroes. The requests of a hero whose character does not exist yet wait for it.
    /// `onDone` runs once the hero has its character.
    void RequestAddHero(const Hero& hero, Action onDone = {});
    void RequestUpgradeHero(const Hero& hero, const UpgradeCosts& spent);
    void RequestAddHeroCards(const Hero& hero, int count);
    void RequestMoveItemToHero(const Hero& hero, const std::string& itemInstanceId);
    void RequestUpdateHeroData(const Hero& hero, const std::vector<HeroRecord>& records);

    // Recorded matches. `onResult` gets a record's JSON or nothing.
    // A failure gives nothing too, since a match can do without a record and may already be paid for.
    void RequestLog(OnText onResult);
    void RequestPvELog(int missionId, OnText onResult);
    void SendLog(const std::string& log);
    void UploadLogs(const std::vector<GameLog>& logs);

    // Competition. The boards and the league take the answers themselves.
    void UpdateLeaderboard(int cups);
    void UpdatePartyLeaderboard(int medals);
    void UpdateLeague(int score);
    void CollectLeagueReward();
    /// `onDone` never runs on failure.
    void RequestGetTowerJackpot(OnAmount onDone);
    void RequestAddTowerJackpot(int count);
    /// `onDone` never runs on failure.
    void RequestTryTowerJackpot(OnAmount onDone);

private:
    using OnFunctionResult = std::function<void(const FunctionResult&)>;
    using OnFailure = std::function<void(const BackendError&)>;

    static constexpr const char* CATALOG_VERSION = "Items 2";

    void RunQueueHead();
    void MoveQueue();
    /// While a write that found no service waits, and everything after it, the connection popup stands; after it, the
    /// player is told of a write that the server refused.
    void Update() override;
    bool MayAskToRetry() const;
    /// Either failure may come while the other's popup stands, so its OK answers both.
    void ShowConnectionPopup();
    /// False, with the connection popup shown, when `apply` meets data that it cannot read.
    bool TryApply(const Action& apply);
    void FinishStep(const Action& apply);
    OnFailure RetryPopup();
    /// For a write whose caller takes no failure: reads the balances again, and tells the player when it may.
    OnFailure ReadBackOnFailure();
    void Call(const FunctionRequest& request, OnFunctionResult onResult = {}, OnFailure onFailure = {});
    void Write(const FunctionRequest& request, OnFunctionResult onResult = {});
    void CallAsStep(const FunctionRequest& request, OnFunctionResult apply);
    void CallForSuccess(const FunctionRequest& request, OnSuccess onDone);
    void RequestRecordedMatch(const FunctionRequest& request, OnText onResult);

    // The steps of the login, in order.
    void RequestZorvaneId();
    Routine GetZorvaneId();
    void RequestLogin();
    void RequestServerTime();
    void RequestAccountInfo();
    void RequestTitleData();
    void RequestCatalogItems();
    void RequestHeroesList();
    void RequestUserInventory();
    void RequestUserData();
    void RequestNickname();
    void GetLeaderboard();
    void GetPartyLeaderboard();
    void InitLeague();

    Platform& platform;
    BackendClient& backend;
    std::unique_ptr<HeroCharacters> characters;
    std::deque<Action> queue;
    int queueTotal = 0;
    bool mustRetryStep = false;
    bool wasWriteHeld = false;
    bool mustTellRefusal = false;
    std::string zorvaneId;
    std::string playFabId;
    DateTime startTime;
    double realTimeAtStart = 0;
    bool userInventoryReceived = false;
    bool userDataReceived = false;
    std::set<std::string> unreadKeys;
};
