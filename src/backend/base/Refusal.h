#pragma once

#include <stdexcept>
#include <string>

namespace backend {

/// Thrown to turn a request down. Whatever the request had changed is rolled back.
class Refusal : public std::runtime_error {
public:
    Refusal(std::string error, const std::string& message, int status = 400)
        : std::runtime_error(message), error(std::move(error)), status(status) {}

    std::string error;
    int status;
};

}  // namespace backend
