#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Descriptor.h"
#include "backend/HttpRequest.h"
#include "backend/Wire.h"

namespace backend {

/// What a request is answered with: a body that callers may share, or a file that is sent from the disk.
struct Reply {
    int status = 200;
    const char* type = "application/json";
    std::shared_ptr<const std::string> body;
    Descriptor file;
    std::uint64_t fileSize = 0;
    std::string requestId;
    bool closes = false;
    int retryAfter = 0;  ///< Seconds, told to a client that is turned away for now.
};

Reply AnswerReply(Answer answer, bool closes = false);
/// An answer after which the connection closes.
Reply RefusalReply(const Refusal& refusal);
Reply NotFound();
/// A refusal for now (429 or 503), after which the connection closes, with the seconds after which to try again.
Reply BusyReply(int status, int retryAfter);

/// Neither a name nor a link may lead out of the folder.
bool IsPublicFile(const std::filesystem::path& root, const std::filesystem::path& file);
/// The file of that name under `root`, opened; none when there is no such public file, and a 503 when the server has
/// no descriptor left to open it with.
std::optional<Reply> ServeFile(const std::filesystem::path& root, std::string_view name);

}  // namespace backend
