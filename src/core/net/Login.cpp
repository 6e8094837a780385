// The login queue of Net.

#include "core/Net.h"
#include "core/UserData.h"
#include "core/net/HeroCharacters.h"
#include "core/net/LoginData.h"
#include "core/net/PacketsClient.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/run/Application.h"
#include "match/GamePlay.h"
#include "matchflow/events/Trials.h"
#include "matchflow/tutorial/Tutorial.h"
#include "platform/Platform.h"
#include "progression/boards/Leaderboard.h"
#include "progression/boards/PartyLeaderboard.h"
#include "progression/league/League.h"
#include "shell/UI.h"
#include "shell/popups/FramePopup.h"

// Each step stays at the head of the queue until it calls `MoveQueue`, which is what lets a failed
// step run again. `onDone` is the last entry, so from an empty queue the total is 14: 13 steps and
// `onDone`.
void Net::StartLogin(Action onDone) {
    // The order carries dependencies: the login needs `zorvaneId`, the leaderboards need
    // `playFabId`, and the user data ends with a check over the heroes loaded before it.
    for (const auto step : {&Net::RequestZorvaneId, &Net::RequestLogin, &Net::RequestServerTime,
                            &Net::RequestAccountInfo, &Net::RequestTitleData, &Net::RequestCatalogItems,
                            &Net::RequestHeroesList, &Net::RequestUserInventory, &Net::RequestUserData,
                            &Net::RequestNickname, &Net::GetLeaderboard, &Net::GetPartyLeaderboard, &Net::InitLeague}) {
        queue.emplace_back([this, step] { (this->*step)(); });
    }
    queue.push_back(std::move(onDone));
    queueTotal = Count(queue);
    RunQueueHead();
}

float Net::QueueProgress() const {
    // With 14 entries and 7 still queued, this is 7 of 14, or half. Before a login has been queued
    // the total is 0, and the progress counts as complete.
    return queueTotal > 0 ? Fraction(queueTotal - Count(queue), queueTotal) : 1;
}

DateTime Net::ServerTime() const {
    // If the server's time arrived at a local reading of 40 and the clock now reads 100, the
    // result is `startTime` plus 60 seconds.
    return startTime.AddSeconds(Clock::RealNow() - realTimeAtStart);
}

void Net::RunQueueHead() {
    // A copy runs, because a step may remove itself.
    if (!queue.empty()) Run(Action(queue.front()));
}

// A step must call this once, when it has finished. A second call would drop the following step
// before it is done.
void Net::MoveQueue() {
    if (!queue.empty()) queue.pop_front();
    RunQueueHead();
}

// Turns a `RecordError` into the connection popup and returns false; the caller must then leave
// the queue where it is. Other exceptions pass through.
bool Net::TryApply(const Action& apply) {
    try {
        apply();
        return true;
    } catch (const RecordError& error) {
        OnError(error.what());
        return false;
    }
}

void Net::FinishStep(const Action& apply) {
    if (TryApply(apply)) MoveQueue();
}

void Net::OnError(const std::string& report) {
    Log::Warn("backend: {}", report);
    // The failed step is still at the head, so the popup only has to run the head again.
    mustRetryStep = true;
    ShowConnectionPopup();
}

void Net::Update() {
    const bool isWriteHeld = backend.IsWriteHeld();
    // Logged when the hold begins, not on each update while it lasts.
    if (isWriteHeld && !wasWriteHeld) Log::Warn("backend: a write has found no service, and waits");
    wasWriteHeld = isWriteHeld;
    if ((!isWriteHeld && !mustTellRefusal) || !MayAskToRetry()) return;

    // Whatever closes or covers the popup, it comes back on top; a question that stands is answered first.
    FramePopup& popup = UI::Instance().Screen<FramePopup>();
    if (isWriteHeld && !popup.IsOpen()) return ShowConnectionPopup();
    if (isWriteHeld && !popup.IsOnTop()) return UI::Instance().Raise(popup);
    // The exchange stands last in the condition, so the flag is cleared only when the message is
    // really shown. While another popup is open, the refusal stays pending.
    if (!isWriteHeld && !popup.IsOpen() && std::exchange(mustTellRefusal, false)) {
        UI::Instance().ShowPopup(Tr("Net.ChangeRefused"));
    }
}

// Not over a lesson, whose overlay would take the popup's touches, nor over a duel, whose seconds are the player's.
bool Net::MayAskToRetry() const {
    const GamePlay& match = GamePlay::Instance();
    return !Tutorial::Instance().CurrentStep() && (!match.IsRunning() || match.IsPreload());
}

void Net::ShowConnectionPopup() {
    UI::Instance().ShowPopup(Tr("Net.ConnectionFailed"), [this] {
        backend.RetryHeldWrite();
        // The flag separates a failed step from a held write: without it, a popup raised for the
        // write alone would send the current step twice. It is cleared before the step runs, so a
        // new failure can set it again.
        if (std::exchange(mustRetryStep, false)) RunQueueHead();
    });
}

Net::OnFailure Net::RetryPopup() {
    return [this](const BackendError& error) { OnError(error.Report()); };
}

// The change stands on the screen but not on the server, so the screen is brought back to what the server holds.
Net::OnFailure Net::ReadBackOnFailure() {
    return [this](const BackendError& error) {
        Log::Warn("backend: {}", error.Report());
        mustTellRefusal = true;
        // Before the first inventory has arrived, the login step will read the balances itself.
        // `OnBalances` is used instead of `OnUserInventory` so that medals are not converted
        // again.
        if (userInventoryReceived) RequestInventory(LoginData::OnBalances);
    };
}

// `onDone` runs after a success and also after a failure that is no refusal, so an outage here
// does not stop the login. A refused name ends in a popup that quits, and `onDone` is not called.
void Net::UpdateDisplayName(Action onDone) {
    const auto onFailure = [onDone](const BackendError& error) {
        if (!error.IsRefusal()) return Run(onDone);
        Log::Warn("backend: {}", error.Report());
        UI::Instance().ShowPopup(Tr("Net.NameRefused"), Application::Quit);
    };
    backend.UpdateUserTitleDisplayName(UserData::Instance().Name(), onDone, onFailure);
}

void Net::RequestZorvaneId() {
    StartRoutine(GetZorvaneId());
}

Routine Net::GetZorvaneId() {
    while (!platform.store.UserId()) co_await NextFrame();
    zorvaneId = *platform.store.UserId();
    platform.analytics.SetUserId(zorvaneId);
    MoveQueue();
}

void Net::RequestLogin() {
    const auto onLogin = [this](const LoginResult& result) {
        playFabId = result.playFabId;
        MoveQueue();
    };
    backend.LoginWithCustomId(zorvaneId, true, onLogin, RetryPopup());
}

void Net::RequestServerTime() {
    const auto onTime = [this](DateTime time) {
        startTime = time;
        // Read when the answer arrives, not when it was asked for, so the wait is not counted as
        // time passed since `startTime`.
        realTimeAtStart = Clock::RealNow();
        MoveQueue();
    };
    backend.GetTime(onTime, RetryPopup());
}

void Net::RequestAccountInfo() {
    const auto onInfo = [this](const AccountInfo& info) {
        UserData::Instance().SetLastLoginTime(info.lastLogin);
        MoveQueue();
    };
    backend.GetAccountInfo(onInfo, RetryPopup());
}

void Net::RequestTitleData() {
    const auto onData = [this](const BackendData& data) {
        bool isSupported = false;
        // An unreadable config leaves here with the retry popup. Without this return,
        // `isSupported` would still be false and the player would be told that the version is
        // unsupported.
        if (!TryApply([&] { isSupported = LoginData::IsVersionSupported(data); })) return;
        // The rest of the title data is read only for a supported version. Otherwise the queue
        // stops at this step, and the popup quits the application.
        if (isSupported) return FinishStep([&] { LoginData::OnTitleData(data); });
        UI::Instance().ShowPopup(Tr("Net.VersionNotSupported"), Application::Quit);
    };
    backend.GetTitleData(onData, RetryPopup());
}

void Net::RequestCatalogItems() {
    const auto onItems = [this](const auto& items) { FinishStep([&] { LoginData::OnCatalogItems(items); }); };
    backend.GetCatalogItems(CATALOG_VERSION, onItems, RetryPopup());
}

void Net::RequestHeroesList() {
    // The spin rewards are replaced once the heroes are loaded. A retry after a failure goes
    // through `Load` again, which clears the heroes and starts over.
    characters->Load([this] { FinishStep([] { Trials::Instance().ReplaceSpinRewards(); }); },
                     [this](const std::string& problem) { OnError(problem); });
}

void Net::RequestUserInventory() {
    RequestInventory([this](const Inventory& inventory) {
        LoginData::OnUserInventory(inventory);
        userInventoryReceived = true;
        MoveQueue();
    });
}

void Net::RequestUserData() {
    const auto onData = [this](const BackendData& data) {
        // On a failure `unreadKeys` still names the records that were not read, and the step stays
        // at the head for another try.
        userDataReceived = TryApply([&] { LoginData::OnUserData(data, unreadKeys); });
        if (userDataReceived) MoveQueue();
    };
    backend.GetUserData(onData, RetryPopup());
}

void Net::RequestNickname() {
    platform.store.RequestProfile([this](const StoreProfile& profile) {
        // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4. Without a
        // profile the login goes on, and the nickname is left as it was.
        if (profile.status / 100 != 2 || profile.people.empty()) return MoveQueue();
        UserData::Instance().SetZorvaneName(profile.people.front().nickname);
        // The league's step sends the name too, and a name that the server refuses would stop the login there.
        UpdateDisplayName([this] { MoveQueue(); });
    });
}

// `apply` is moved into the callback because the answer comes after this call has returned. If it
// throws a `RecordError`, the retry sends the whole request again.
void Net::CallAsStep(const FunctionRequest& request, OnFunctionResult apply) {
    Call(
        request, [this, apply = std::move(apply)](const FunctionResult& result) { FinishStep([&] { apply(result); }); },
        RetryPopup());
}

void Net::GetLeaderboard() {
    CallAsStep(PacketsClient::PlayerFunction("GetLeaderboard", BackendData{{"playerId", playFabId}}),
               [](const FunctionResult& result) { Leaderboard::Instance().UpdateList(result); });
}

void Net::GetPartyLeaderboard() {
    CallAsStep(PacketsClient::Function("GetPartyLeaderboard", BackendData{{"playerId", playFabId}}),
               [](const FunctionResult& result) { PartyLeaderboard::Instance().UpdateList(result); });
}

// This request carries the player's name, so it has to come after the nickname step.
void Net::InitLeague() {
    CallAsStep(PacketsClient::Function("InitLeague", PacketsClient::LeaguePlayer::Own(0)),
               [](const FunctionResult& result) { League::Instance().Refresh(result); });
}
