/*
 * Turns typed calls into JSON posts on one CallQueue and their answers back into typed results. A
 * public method builds a body and a Reader, which CallClient or Post queues with a callback that
 * ends in Deliver. In a later Pump, Deliver checks the status, has the Reader turn the answer's
 * data into a ready handler call, and only then runs it; a bad status or an unreadable answer goes
 * to Fail instead. Some bodies carry ids from the queue's session, which is filled when a login is
 * answered, so those calls must come after that.
 */
#include "platform/BackendClient.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/QuickJson.h"
#include "platform/CallQueue.h"

namespace {

using Json = nlohmann::json;
using OnFailure = BackendClient::OnFailure;

// The destructor blocks its thread for up to about this long.
constexpr auto DRAIN_LIMIT = std::chrono::seconds(5);
// The quick parse gets half of this, 32 levels, as it does in CallQueue; an answer it refuses
// there arrives here without a ready tree.
constexpr int MAX_ANSWER_DEPTH = 64;

/// A member, or null. A member of the wrong type throws when it is read, which fails the call.
const Json& At(const Json& json, const char* key) {
    // Static because callers keep the returned reference. Looking up a key in this null finds
    // nothing again, so lookups can be chained through absent parents.
    static const Json MISSING;
    const auto member = json.find(key);
    return member == json.end() ? MISSING : *member;
}

// Missing and null members both give an empty value, while json.at, used for required ids, throws
// and so fails the call.
template <class T>
T Read(const Json& json, const char* key) {
    const Json& member = At(json, key);
    return member.is_null() ? T{} : member.get<T>();
}

// The element type follows from what the reader returns. A missing list reads as null, which
// iterates zero times and gives an empty vector.
template <class Reader>
auto ReadList(const Json& json, const char* key, Reader read) {
    std::vector<decltype(read(json))> list;
    for (const Json& entry : At(json, key)) {
        list.push_back(read(entry));
    }
    return list;
}

std::optional<DateTime> ReadTime(const Json& json, const char* key) {
    return DateTime::Parse(Read<std::string>(json, key));
}

// Each record here is an object whose text sits under "Value", and its other members are dropped.
// Title data has plain texts instead, so GetTitleData doesn't use this.
BackendData ReadRecords(const Json& data) {
    BackendData records;
    for (const auto& [key, record] : At(data, "Data").items()) {
        records[key] = Read<std::string>(record, "Value");
    }
    return records;
}

CatalogItem ReadCatalogItem(const Json& json) {
    using Texts = std::vector<std::string>;
    CatalogItem item{.itemId = json.at("ItemId"),
                     .tags = Read<Texts>(json, "Tags"),
                     .virtualCurrencyPrices = Read<CurrencyAmounts>(json, "VirtualCurrencyPrices"),
                     .customData = Read<std::string>(json, "CustomData")};
    // The optional stays empty unless the member is there, which is how an item that is no bundle
    // differs from a bundle with nothing in it.
    if (const Json& bundle = At(json, "Bundle"); !bundle.is_null()) {
        item.bundle = {Read<Texts>(bundle, "BundledItems"), Read<CurrencyAmounts>(bundle, "BundledVirtualCurrencies")};
    }
    if (const Json& container = At(json, "Container"); !container.is_null()) {
        item.container = {Read<Texts>(container, "ItemContents")};
    }
    return item;
}

ItemInstance ReadItemInstance(const Json& json) {
    const Json& uses = At(json, "RemainingUses");
    // Absent uses stay nullopt rather than 0, so an item without a use count is not taken for a
    // used-up one.
    return {json.at("ItemId"), json.at("ItemInstanceId"),
            uses.is_null() ? std::nullopt : std::optional(uses.get<int>()), ReadTime(json, "Expiration")};
}

Inventory ReadInventory(const Json& data) {
    return {Read<std::string>(data, "CharacterId"), Read<CurrencyAmounts>(data, "VirtualCurrency"),
            ReadList(data, "Inventory", ReadItemInstance)};
}

AccountInfo ReadAccountInfo(const Json& data) {
    // AccountInfo is required, but a missing TitleInfo only leads to zero dates and an empty name.
    const Json& info = At(data.at("AccountInfo"), "TitleInfo");
    return {ReadTime(info, "FirstLogin").value_or(DateTime()), ReadTime(info, "LastLogin").value_or(DateTime()),
            Read<std::string>(info, "DisplayName")};
}

// A function can fail inside an answer whose HTTP status is a success. The throw makes Deliver
// report that as a failure, with the function's message.
FunctionResult ReadFunctionResult(const Json& data) {
    if (const Json& error = At(data, "Error"); !error.is_null()) {
        throw std::runtime_error("The function failed: " + Read<std::string>(error, "Message"));
    }
    // An absent result dumps as the text null, which FunctionResult::Text reports as no value.
    return {At(data, "FunctionResult").dump()};
}

Json ParseAnswer(const std::string& body) {
    // Writing JSON recurses, so a hostile depth must not get that far: what comes near it is left to the parser that
    // checks it.
    if (auto quick = QuickParse<Json>(body, MAX_ANSWER_DEPTH / 2)) return *std::move(quick);
    // The callback keeps every value and is there only to throw past 64 levels, which stops the
    // parse before a deeper tree is built.
    return Json::parse(body, [](int depth, Json::parse_event_t, Json&) {
        return depth <= MAX_ANSWER_DEPTH ? true : throw std::runtime_error("The answer is nested too deeply");
    });
}

BackendError ReadFailure(const std::string& operation, const backend::Answer& answer) {
    // Status 0 means no answer came, so the body, if there is one, serves as the error message.
    if (answer.status == 0) {
        return {0, "ConnectionError", answer.body.empty() ? "No answer arrived" : answer.body, operation};
    }
    // With exceptions off, a body that is not JSON, such as an HTML page, becomes a discarded
    // value in which no key is found. Both texts are then empty, and BackendError::IsRefusal is
    // false.
    const Json body = Json::parse(answer.body, nullptr, false);
    const auto text = [&body](const char* key) {
        return At(body, key).is_string() ? Read<std::string>(body, key) : "";
    };
    return {answer.status, text("error"), text("errorMessage"), operation};
}

/// What to do with the "data" of a successful answer: read it, which may throw, and return the handler's call.
using Reader = std::function<std::function<void()>(const Json& data)>;

// Works in two stages: the outer function reads the data and may throw inside Deliver's try, and
// the inner one owns the finished result and calls the handler later. The data is read even when
// the handler is empty, so a malformed answer still counts as a failure.
template <class Result, class ReadResult>
Reader Into(BackendClient::OnResult<Result> onResult, ReadResult read) {
    return [onResult = std::move(onResult), read](const Json& data) -> std::function<void()> {
        return [onResult, result = Result(read(data))] {
            if (onResult) {
                onResult(result);
            }
        };
    };
}

// Nothing in the data is looked at, though Deliver still requires the member to exist. An empty
// onDone comes back as an empty handler, which Deliver skips.
Reader Then(BackendClient::OnDone onDone) {
    return [onDone = std::move(onDone)](const Json&) { return onDone; };
}

void Fail(const OnFailure& onFailure, const BackendError& error) {
    if (onFailure) {
        onFailure(error);
    } else {
        Log::Warn("{}", error.Report());
    }
}

void Deliver(const std::string& operation, const backend::Answer& answer, const Json* body, const Reader& read,
             const OnFailure& onFailure) {
    // Integer division accepts the whole range from 200 to 299.
    if (answer.status / 100 != 2) {
        return Fail(onFailure, ReadFailure(operation, answer));
    }
    // Declared outside the try so that it runs after it: an exception thrown by the game's own
    // handler must not be reported as an invalid answer.
    std::function<void()> handler;
    try {
        // The queue passes the tree it has already parsed, if any, which saves a second parse. A
        // tree parsed here dies with this block, so a reader must return a handler that owns its
        // values.
        const Json readHere = body ? Json() : ParseAnswer(answer.body);
        handler = read((body ? *body : readHere).at("data"));
    } catch (const Json::exception&) {  // Its message quotes the answer, which may hold tokens.
        return Fail(onFailure, {answer.status, "InvalidAnswer", "The answer has an unexpected form", operation});
    } catch (const std::exception& failure) {
        // Gets the errors that are not the JSON library's, such as a failed function, too deep an
        // answer or a missing time. This clause must stay second, as Json::exception derives from
        // std::exception.
        return Fail(onFailure, {answer.status, "InvalidAnswer", failure.what(), operation});
    }
    if (handler) {
        handler();
    }
}

std::string Dump(const Json& json) {
    // Calls without parameters pass an empty Json, which is null, yet an object has to be sent.
    // Invalid UTF-8 in a text is replaced, where the default would throw.
    return json.is_null() ? "{}" : json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The queue tells reads from writes by the operation's name, and that decides what may be sent
// ahead of an earlier answer. The callback owns copies of all it needs, since it runs long after
// the caller has returned.
void Post(CallQueue& queue, const std::string& operation, std::string path, std::string body, Reader read,
          OnFailure onFailure) {
    queue.Add(
        {operation, std::move(path), std::move(body),
         [operation, read = std::move(read), onFailure = std::move(onFailure)](
             const backend::Answer& answer, const Json* body) { Deliver(operation, answer, body, read, onFailure); }});
}

void CallClient(CallQueue& queue, const std::string& operation, const Json& body, Reader read, OnFailure onFailure) {
    Post(queue, operation, std::string(backend::CLIENT_PATH_PREFIX) + operation, Dump(body), std::move(read),
         std::move(onFailure));
}

/// The parameter is spliced in as it stands, which keeps the order and the number forms of the records in it.
std::string FunctionBody(const FunctionRequest& request, Json envelope) {
    // Indexing turns a null envelope into an object. It also ensures a member before the spliced
    // comma, so the text is valid JSON only if the parameter is.
    envelope["FunctionName"] = request.name;
    std::string body = Dump(envelope);
    if (!request.parameter.empty()) {
        // Goes in before the closing brace: with the parameter [1], {"FunctionName":"F"} becomes
        // {"FunctionName":"F","FunctionParameter":[1]}.
        body.insert(body.size() - 1, R"(,"FunctionParameter":)" + request.parameter);
    }
    return body;
}

}  // namespace

// The queue must be held by a shared_ptr, because its sends keep weak references to it and ignore
// answers that arrive after it is gone.
BackendClient::BackendClient(Transport& transport, std::string titleId)
    : titleId(std::move(titleId)), queue(std::make_shared<CallQueue>(transport)) {}

BackendClient::~BackendClient() {
    // Outstanding reads are not waited for, and the wait ends early if a write becomes held again.
    queue->Drain(DRAIN_LIMIT);
}

void BackendClient::Pump(TimeSpan elapsed) {
    // Handlers run from the front of the queue up to the first unanswered call, so a later answer
    // waits its turn.
    queue->Pump(elapsed);
}

bool BackendClient::IsIdle() const {
    return queue->IsEmpty();
}

void BackendClient::RetryHeldWrite() {
    // Clears the count of lost tries, which gives the write a fresh ten seconds before it can be
    // held again.
    queue->Retry();
}

bool BackendClient::IsWriteHeld() const {
    return queue->IsHeld();
}

// After a 200 answer the queue keeps this request's body and sends it again to renew an expired
// session. The session is already open when onResult runs, so the handler may make calls that need
// its ids.
void BackendClient::LoginWithCustomId(const std::string& customId, bool createAccount, OnResult<LoginResult> onResult,
                                      OnFailure onFailure) {
    const auto read = [](const Json& data) {
        return LoginResult{data.at("PlayFabId"), Read<bool>(data, "NewlyCreated")};
    };
    CallClient(*queue, "LoginWithCustomID",
               {{"TitleId", titleId}, {"CustomId", customId}, {"CreateAccount", createAccount}},
               Into(std::move(onResult), read), std::move(onFailure));
}

void BackendClient::GetTime(OnResult<DateTime> onResult, OnFailure onFailure) {
    // An absent or unparsable time makes value() throw, which Deliver turns into a failure rather
    // than a zero date.
    const auto read = [](const Json& data) { return ReadTime(data, "Time").value(); };
    CallClient(*queue, "GetTime", {}, Into(std::move(onResult), read), std::move(onFailure));
}

void BackendClient::GetAccountInfo(OnResult<AccountInfo> onResult, OnFailure onFailure) {
    CallClient(*queue, "GetAccountInfo", {}, Into(std::move(onResult), ReadAccountInfo), std::move(onFailure));
}

void BackendClient::UpdateUserTitleDisplayName(const std::string& displayName, OnDone onDone, OnFailure onFailure) {
    CallClient(*queue, "UpdateUserTitleDisplayName", {{"DisplayName", displayName}}, Then(std::move(onDone)),
               std::move(onFailure));
}

void BackendClient::GetTitleData(OnResult<BackendData> onResult, OnFailure onFailure) {
    const auto read = [](const Json& data) { return Read<BackendData>(data, "Data"); };
    CallClient(*queue, "GetTitleData", {}, Into(std::move(onResult), read), std::move(onFailure));
}

void BackendClient::GetCatalogItems(const std::string& catalogVersion, OnResult<std::vector<CatalogItem>> onResult,
                                    OnFailure onFailure) {
    const auto read = [](const Json& data) { return ReadList(data, "Catalog", ReadCatalogItem); };
    CallClient(*queue, "GetCatalogItems", {{"CatalogVersion", catalogVersion}}, Into(std::move(onResult), read),
               std::move(onFailure));
}

void BackendClient::GetUserData(OnResult<BackendData> onResult, OnFailure onFailure) {
    CallClient(*queue, "GetUserData", {}, Into(std::move(onResult), ReadRecords), std::move(onFailure));
}

void BackendClient::UpdateUserData(const BackendData& data, OnDone onDone, OnFailure onFailure) {
    CallClient(*queue, "UpdateUserData", {{"Data", data}}, Then(std::move(onDone)), std::move(onFailure));
}

void BackendClient::GetAllUsersCharacters(OnResult<std::vector<CharacterInfo>> onResult, OnFailure onFailure) {
    const auto read = [](const Json& data) {
        return ReadList(data, "Characters", [](const Json& json) {
            return CharacterInfo{json.at("CharacterId"), json.at("CharacterName")};
        });
    };
    // The player id is copied now, not when the queue sends the call, so queuing this right behind
    // an unanswered login would send the id from before it.
    CallClient(*queue, "GetAllUsersCharacters", {{"PlayFabId", queue->GetSession().playerId}},
               Into(std::move(onResult), read), std::move(onFailure));
}

void BackendClient::GetCharacterData(const std::string& characterId, OnResult<CharacterData> onResult,
                                     OnFailure onFailure) {
    const auto read = [](const Json& data) { return CharacterData{data.at("CharacterId"), ReadRecords(data)}; };
    CallClient(*queue, "GetCharacterData", {{"CharacterId", characterId}, {"PlayFabId", queue->GetSession().playerId}},
               Into(std::move(onResult), read), std::move(onFailure));
}

void BackendClient::UpdateCharacterData(const std::string& characterId, const BackendData& data, OnDone onDone,
                                        OnFailure onFailure) {
    CallClient(*queue, "UpdateCharacterData", {{"CharacterId", characterId}, {"Data", data}}, Then(std::move(onDone)),
               std::move(onFailure));
}

void BackendClient::GetCharacterInventory(const std::string& characterId, OnResult<Inventory> onResult,
                                          OnFailure onFailure) {
    CallClient(*queue, "GetCharacterInventory", {{"CharacterId", characterId}},
               Into(std::move(onResult), ReadInventory), std::move(onFailure));
}

void BackendClient::GetUserInventory(OnResult<Inventory> onResult, OnFailure onFailure) {
    CallClient(*queue, "GetUserInventory", {}, Into(std::move(onResult), ReadInventory), std::move(onFailure));
}

void BackendClient::PurchaseItem(const PurchaseRequest& request, OnResult<std::vector<ItemInstance>> onResult,
                                 OnFailure onFailure) {
    // A braced list made up only of pairs that start with a text becomes a JSON object, not an
    // array.
    const Json body = {{"ItemId", request.itemId},
                       {"CatalogVersion", request.catalogVersion},
                       {"VirtualCurrency", request.virtualCurrency},
                       {"Price", request.price}};
    const auto read = [](const Json& data) { return ReadList(data, "Items", ReadItemInstance); };
    CallClient(*queue, "PurchaseItem", body, Into(std::move(onResult), read), std::move(onFailure));
}

void BackendClient::UnlockContainerInstance(const std::string& itemInstanceId, OnDone onDone, OnFailure onFailure) {
    CallClient(*queue, "UnlockContainerInstance", {{"ContainerItemInstanceId", itemInstanceId}},
               Then(std::move(onDone)), std::move(onFailure));
}

void BackendClient::ExecuteFunction(const FunctionRequest& request, OnResult<FunctionResult> onResult,
                                    OnFailure onFailure) {
    Json envelope;
    if (request.withEntity) {
        // Like the player id, these are read when the call is made, so the login must have been
        // answered.
        envelope["Entity"] = {{"Id", queue->GetSession().entityId}, {"Type", queue->GetSession().entityType}};
        envelope["GeneratePlayStreamEvent"] = false;
    }
    // The function's own name serves as the operation, so ordering and error reports go by it. The
    // shared function path makes the queue attach the entity token instead of the session ticket.
    Post(*queue, request.name, backend::FUNCTION_PATH, FunctionBody(request, envelope),
         Into(std::move(onResult), ReadFunctionResult), std::move(onFailure));
}
