#pragma once

#include <string>
#include <vector>

#include "backend/Wire.h"

/// What the service, or something in front of it, may answer in place of the real answer.
struct FakeAnswer {
    const char* what;
    int status;
    std::string body;
};

/// Answers that prove neither that a call was applied nor that the rules refused it.
inline std::vector<FakeAnswer> AnswersThatProveNothing() {
    const auto failure = [](int status, const char* error) { return backend::FailureAnswer(status, error, "").body; };
    return {
        {"an internal error", 500, failure(500, "InternalServerError")},
        {"a gateway's page", 502, "<html><body>Bad Gateway</body></html>"},
        {"a locked database", 503, failure(503, "ServiceUnavailable")},
        {"a gateway's timeout", 504, ""},
        {"a full disk", 507, failure(507, "InsufficientStorage")},
        {"a request timeout", 408, failure(408, "RequestTimeout")},
        {"a rate limit", 429, failure(429, "TooManyRequests")},
        {"a proxy's missing page", 404, "<html>Not Found</html>"},
        {"a dropped connection", 0, ""},
        {"a success that does not parse", 200, "<html>"},
        {"a success cut short", 200, R"({"code": 200, "status": "OK", "data": {"Functi)"},
        {"a success without its envelope", 200, R"({"FunctionResult": 1})"},
    };
}
