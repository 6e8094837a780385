#include "backend/GameService.h"

#include <algorithm>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include "backend/Operations.h"
#include "backend/base/Refusal.h"
#include "backend/content/Content.h"
#include "backend/player/Sessions.h"
#include "engine/base/WallClock.h"

namespace backend {
namespace {

constexpr std::size_t MAX_REQUEST_ID_BYTES = 64;

/// What a request asks for.
struct Route {
    std::string name;
    Operation operation;
    Value params;
    bool isFunction = false;
};

bool IsValidRequestId(const std::string& id) {
    return id.size() <= MAX_REQUEST_ID_BYTES && std::ranges::all_of(id, [](char c) { return c > ' ' && c <= '~'; });
}

Json ParseBody(const Request& request) {
    if (request.body.size() > MAX_BODY_BYTES) {
        throw Refusal("BodyTooLarge", "The request is larger than " + std::to_string(MAX_BODY_BYTES) + " bytes", 413);
    }
    if (!IsValidRequestId(request.requestId)) {
        throw Refusal("InvalidRequest", "The request id must be at most 64 visible ASCII characters");
    }
    Json body = ParseUntrusted(request.body, "The request");
    if (!body.is_object()) {
        throw Refusal("InvalidRequest", "The request must be a JSON object");
    }
    return body;
}

Route FindRoute(const std::string& path, const Value& body) {
    if (path == LOGIN_PATH) {
        return {"Login", LoginWithCustomId, body};
    }
    if (path == FUNCTION_PATH || path == SCRIPT_PATH) {
        const std::string name = body["FunctionName"].Text();
        if (const Operation function = FindCloudFunction(name)) {
            return {name, function, body["FunctionParameter"], true};
        }
        throw Refusal("CloudScriptNotFound", "There is no function " + name);
    }
    if (path.starts_with(CLIENT_PATH_PREFIX)) {
        const std::string name = path.substr(CLIENT_PATH_PREFIX.size());
        if (const Operation operation = FindClientOperation(name)) {
            return {name, operation, body};
        }
    }
    throw Refusal("APINotFound", "There is no operation at " + path.substr(0, Value::MAX_NAME_BYTES), 404);
}

std::string Run(Call& call, const Route& route) {
    std::string data = route.operation(call, route.params).dump();
    if (route.isFunction) {
        data = R"({"FunctionName":")" + route.name + R"(","FunctionResult":)" + data + "}";
    }
    return R"({"code":200,"status":"OK","data":)" + data + "}";
}

std::string RunOnce(Call& call, const Route& route, const std::string& requestId) {
    if (std::optional<std::string> earlier = FindReceipt(call, requestId)) {
        return *std::move(earlier);
    }
    std::string answer = Run(call, route);
    KeepReceipt(call, requestId, answer);
    return answer;
}

Answer StorageFailure(const SQLite::Exception& failure) {
    const std::string reason = failure.what();
    switch (failure.getErrorCode()) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return FailureAnswer(503, "DatabaseLocked", "Another program has locked the database");
        case SQLITE_FULL: return FailureAnswer(507, "DiskFull", "The disk is full, so nothing was saved");
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return FailureAnswer(500, "DatabaseDamaged", "The database is damaged: " + reason);
        default: return FailureAnswer(500, "DatabaseFailure", "The database cannot be read or written: " + reason);
    }
}

}  // namespace

GameService::GameService(const ServiceOptions& options, const WallClock& clock)
    : clock(clock),
      hasRivals(options.hasRivals),
      content(std::make_unique<Content>(options.contentDir)),
      db(options.dataDir.empty() ? options.dataDir : options.dataDir / DATABASE_FILE, options.cacheKibibytes),
      dice(options.seed) {}

GameService::~GameService() = default;

Answer GameService::Handle(const Request& request) {
    Answer answer = TryHandle(request);
    if (IsValidRequestId(request.requestId)) {
        answer.requestId = request.requestId;
    }
    return answer;
}

Answer GameService::TryHandle(const Request& request) {
    try {
        return {200, Apply(request), {}};
    } catch (const Refusal& refusal) {
        return FailureAnswer(refusal.status, refusal.error, refusal.what());
    } catch (const SQLite::Exception& failure) {
        return StorageFailure(failure);
    } catch (const std::exception& failure) {
        return FailureAnswer(500, "InternalServerError", failure.what());
    }
}

std::string GameService::Apply(const Request& request) {
    const Json body = ParseBody(request);
    const Route route = FindRoute(request.path, Value(body, ""));
    const bool writes = !OnlyReads(route.name);
    const bool isLogin = request.path == LOGIN_PATH;

    const std::scoped_lock lock(mutex);
    Database::Transaction transaction(db, writes);
    Call call{db, *content, dice, clock.Now(), hasRivals};
    if (request.path == FUNCTION_PATH) {
        call.player = Authenticate(call, request.entityToken, TokenKind::ENTITY_TOKEN);
    } else if (!isLogin) {
        call.player = Authenticate(call, request.sessionTicket, TokenKind::SESSION_TICKET);
    }
    // A login is harmless to repeat, and its answer holds tokens that must not be stored.
    const bool needsReceipt = writes && !isLogin && !request.requestId.empty();
    std::string answer = needsReceipt ? RunOnce(call, route, request.requestId) : Run(call, route);
    transaction.Commit();
    return answer;
}

}  // namespace backend
