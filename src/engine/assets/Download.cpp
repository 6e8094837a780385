#include "engine/assets/Download.h"

#include <memory>
#include <stdexcept>
#include <thread>

#include <nettle/sha2.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Modules.h"
#include "engine/http/Http.h"

namespace {

constexpr int FILES_PER_FRAME = 8;

/// Fetched by the HTTP client's module, which is loaded the first time that a file is fetched from an address.
std::optional<std::string> HttpGet(const std::string& url, size_t limit, const std::atomic<bool>* isCancelled) {
    std::string body;
    try {
        if (modules::Entry<http::Get>(modules::HTTP, http::GET)(url, limit, isCancelled, body)) return body;
    } catch (const std::runtime_error& error) {
        Log::Warn("{}", error.what());
    }
    return std::nullopt;
}

}  // namespace

float DownloadStatus::Percent() const {
    return Fraction(static_cast<double>(downloadedBytes), static_cast<double>(totalBytes));
}

bool RemoteFile::Matches(std::string_view content) const {
    // A plain function, with no lock nor table of algorithms for the decoding threads, each checking a picture, to take
    // in turns, and no providers of a general cryptographic library to load and set up at every start.
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, content.size(), reinterpret_cast<const std::uint8_t*>(content.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    std::string hex;
    for (const unsigned byte : digest) hex += Format("{:02x}", byte);
    return hex == sha256;
}

std::optional<std::string> RemoteFile::Fetch(const std::atomic<bool>* isCancelled) const {
    const bool isHttp = source.starts_with("http://") || source.starts_with("https://");
    auto content = isHttp ? HttpGet(source, static_cast<size_t>(bytes), isCancelled) : ReadFile(source);
    if (!content) {
        Log::Warn("cannot fetch {}", source);
    } else if (!Matches(*content)) {
        Log::Warn("{} does not match the catalog", source);
    } else if (!WriteFileAtomically(cachePath, *content)) {
        Log::Warn("cannot write {}", cachePath.string());
    } else {
        return content;
    }
    return std::nullopt;
}

struct Download::Worker {
    std::jthread thread;
};

Download::Download(std::vector<RemoteFile> missing, bool inBackground) : files(std::move(missing)) {
    for (const RemoteFile& file : files) totalBytes += file.bytes;
    if (!inBackground) return;
    worker = std::make_unique<Worker>(Worker{std::jthread([this] {
        while (!isDone && !isCancelled) FetchNext();
    })});
}

Download::~Download() {
    isCancelled = true;
}

void Download::Pump() {
    for (int i = 0; i < FILES_PER_FRAME && !worker && !isDone; ++i) FetchNext();
}

void Download::FetchNext() {
    if (next < files.size()) {
        const RemoteFile& file = files[next++];
        hasFailed = !file.Fetch(&isCancelled);
        if (!hasFailed) downloadedBytes += file.bytes;
    }
    isDone = hasFailed || next == files.size();
}
