/*
 * Builds the replies that requests are answered with, either a JSON body in memory or an opened
 * file. Failures pass through `FailureAnswer` and then `AnswerReply`, so that they share one form,
 * and refusals also mark the connection for closing. A file is served only after its name has been
 * checked, its path resolved and the result found to lie under the root.
 */
#include "backend/Reply.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace backend {

namespace fs = std::filesystem;

namespace {

/// The type that a file is sent as, by its extension.
const char* FileType(const fs::path& file) {
    static constexpr std::pair<std::string_view, const char*> TYPES[] = {
        {".json", "application/json"}, {".png", "image/png"}, {".jpg", "image/jpeg"}, {".ogg", "audio/ogg"}};
    // Only the last extension counts, and its case matters: `a.PNG` is sent as
    // `application/octet-stream`.
    const std::string extension = file.extension().string();
    for (const auto& [known, type] : TYPES) {
        if (extension == known) return type;
    }
    return "application/octet-stream";
}

}  // namespace

Reply AnswerReply(Answer answer, bool closes) {
    return {
        .status = answer.status, .body = std::make_shared<const std::string>(std::move(answer.body)), .closes = closes};
}

Reply RefusalReply(const Refusal& refusal) {
    return AnswerReply(FailureAnswer(refusal.status, refusal.error, refusal.message), true);
}

Reply NotFound() {
    return AnswerReply(FailureAnswer(404, "NotFound", "There is nothing at this address"));
}

Reply BusyReply(int status, int retryAfter) {
    // Any status other than 429 becomes a 503.
    Reply reply = status == 429 ? RefusalReply({429, "TooManyRequests", "Too many requests from this address"})
                                : RefusalReply({503, "ServiceUnavailable", "The server is busy; try again soon"});
    reply.retryAfter = retryAfter;
    return reply;
}

bool IsPublicFile(const fs::path& root, const fs::path& file) {
    // The comparison is of text alone and follows no links, so both paths must already be
    // canonical. With the root `/srv/files`, `/srv/other/a.png` becomes `../other/a.png` and is
    // refused.
    const fs::path relative = file.lexically_relative(root);
    std::error_code unreadable;
    return !relative.empty() && *relative.begin() != ".." && fs::is_regular_file(file, unreadable);
}

std::optional<Reply> ServeFile(const fs::path& root, std::string_view name) {
    // Spaces, control characters and bytes outside ASCII are refused before the disk is touched.
    if (name.empty() || !std::ranges::all_of(name, [](char c) { return c >= '!' && c <= '~'; })) return std::nullopt;
    std::error_code missing;
    // Resolves links and `..` first, so that the check below sees where the name really leads; a
    // missing file sets the error instead of throwing.
    const fs::path file = fs::canonical(root / name, missing);
    if (missing || !IsPublicFile(root, file)) return std::nullopt;
    Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (opened.Get() < 0 && (errno == EMFILE || errno == ENFILE)) return BusyReply(503, 1);
    struct stat status {};
    // The size is asked of the open descriptor, not of the path, so it belongs to the very file
    // that will be sent.
    if (opened.Get() < 0 || fstat(opened.Get(), &status) != 0) return std::nullopt;
    return Reply{
        .type = FileType(file), .file = std::move(opened), .fileSize = static_cast<std::uint64_t>(status.st_size)};
}

}  // namespace backend
