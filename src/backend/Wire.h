#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace backend {

inline constexpr char SESSION_HEADER[] = "X-Authorization";
inline constexpr char ENTITY_HEADER[] = "X-EntityToken";
inline constexpr char REQUEST_ID_HEADER[] = "X-Request-Id";

inline constexpr std::string_view CLIENT_PATH_PREFIX = "/Client/";
inline constexpr char LOGIN_PATH[] = "/Client/LoginWithCustomID";
inline constexpr char FUNCTION_PATH[] = "/CloudScript/ExecuteFunction";
inline constexpr char SCRIPT_PATH[] = "/Client/ExecuteCloudScript";

inline constexpr std::size_t MAX_BODY_BYTES = 1 << 20;

/// One call as it travels, in process or over HTTP.
struct Request {
    std::string path;
    std::string body;
    std::string sessionTicket;
    std::string entityToken;
    std::string requestId;  ///< A write that repeats an id is answered again, not applied again.
};

struct Answer {
    int status = 0;  ///< The HTTP status; 0 when nothing arrived.
    std::string body;
    std::string requestId;  ///< Echoed by a service that recognises repeats.
};

/// An answer whose body may be held by many callers at once, each without a copy: a constant answer is made once.
struct SharedAnswer {
    int status = 0;
    std::shared_ptr<const std::string> body;  ///< Never null.
    std::string requestId;
};

/// Whether an operation or a cloud function changes nothing, which its name tells.
constexpr bool OnlyReads(std::string_view name) {
    return name.starts_with("Get") || name.starts_with("Request") || name.starts_with("Is");
}

/// A failure in the form that clients read.
Answer FailureAnswer(int status, const std::string& error, const std::string& message);

}  // namespace backend
