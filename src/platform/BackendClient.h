#pragma once

#include <functional>
#include <memory>

#include "platform/BackendTypes.h"

class CallQueue;
class Transport;

/// The game's typed view of the backend, for one thread at a time: the game's.
///
/// No call blocks or answers at once: handlers run inside a later `Pump`, in the order of the calls, and either
/// handler may be empty. Writes take effect once each and in order, and a read sees every earlier write. A session
/// that has expired is renewed unnoticed. A call that gets no answer is repeated for about ten seconds; a read then
/// fails, and a write is held, with every call after it, until `RetryHeldWrite`; it is never dropped.
class BackendClient {
public:
    template <class Result>
    using OnResult = std::function<void(const Result&)>;
    using OnDone = std::function<void()>;
    using OnFailure = std::function<void(const BackendError&)>;

    /// The transport must outlive the client. Only a hosted backend needs a title id.
    explicit BackendClient(Transport& transport, std::string titleId = {});
    /// Waits a few seconds at most for the outstanding writes, a held one included, and runs no handler.
    ~BackendClient();

    /// Runs the handlers of the answers that have arrived. Call once a frame, with the game's monotonic clock, which
    /// times the repeats of the calls that got no answer.
    void Pump(TimeSpan elapsed);
    /// Whether every call has had its handler run.
    bool IsIdle() const;

    bool IsWriteHeld() const;
    void RetryHeldWrite();

    void LoginWithCustomId(const std::string& customId, bool createAccount, OnResult<LoginResult> onResult,
                           OnFailure onFailure = {});
    void GetTime(OnResult<DateTime> onResult, OnFailure onFailure = {});
    void GetAccountInfo(OnResult<AccountInfo> onResult, OnFailure onFailure = {});
    void UpdateUserTitleDisplayName(const std::string& displayName, OnDone onDone = {}, OnFailure onFailure = {});

    void GetTitleData(OnResult<BackendData> onResult, OnFailure onFailure = {});
    void GetCatalogItems(const std::string& catalogVersion, OnResult<std::vector<CatalogItem>> onResult,
                         OnFailure onFailure = {});

    void GetUserData(OnResult<BackendData> onResult, OnFailure onFailure = {});
    void UpdateUserData(const BackendData& data, OnDone onDone = {}, OnFailure onFailure = {});

    void GetAllUsersCharacters(OnResult<std::vector<CharacterInfo>> onResult, OnFailure onFailure = {});
    void GetCharacterData(const std::string& characterId, OnResult<CharacterData> onResult, OnFailure onFailure = {});
    void UpdateCharacterData(const std::string& characterId, const BackendData& data, OnDone onDone = {},
                             OnFailure onFailure = {});
    void GetCharacterInventory(const std::string& characterId, OnResult<Inventory> onResult, OnFailure onFailure = {});

    void GetUserInventory(OnResult<Inventory> onResult, OnFailure onFailure = {});
    /// The result lists the bought item first, then the items bundled with it.
    void PurchaseItem(const PurchaseRequest& request, OnResult<std::vector<ItemInstance>> onResult,
                      OnFailure onFailure = {});
    void UnlockContainerInstance(const std::string& itemInstanceId, OnDone onDone = {}, OnFailure onFailure = {});

    void ExecuteFunction(const FunctionRequest& request, OnResult<FunctionResult> onResult = {},
                         OnFailure onFailure = {});

private:
    std::string titleId;
    std::shared_ptr<CallQueue> queue;
};
