/*
 * Writes a failure as the JSON object that clients read, with the HTTP status both as a number and
 * as a name.
 */
#include "backend/Wire.h"

#include <nlohmann/json.hpp>

namespace backend {
namespace {

const char* StatusName(int status) {
    switch (status) {
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 404: return "NotFound";
        case 409: return "Conflict";
        case 413: return "RequestEntityTooLarge";
        case 503: return "ServiceUnavailable";
        case 507: return "InsufficientStorage";
        // Other codes fall back to their class: 429 gives `BadRequest`, 500 gives
        // `InternalServerError`.
        default: return status < 500 ? "BadRequest" : "InternalServerError";
    }
}

}  // namespace

Answer FailureAnswer(int status, const std::string& error, const std::string& message) {
    using Json = nlohmann::ordered_json;
    // The ordered JSON type keeps the fields in the order written here.
    const Json body = {{"code", status}, {"status", StatusName(status)}, {"error", error}, {"errorMessage", message}};
    // The message may quote a path, which need not be UTF-8.
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace), {}};
}

}  // namespace backend
