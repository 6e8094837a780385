#include "engine/assets/Download.h"

#include <thread>

#include <curl/curl.h>
#include <openssl/sha.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace {

constexpr int FILES_PER_FRAME = 8;
constexpr long STALL_SECONDS = 15;

struct Transfer {
    std::string body;
    size_t limit = 0;
    const std::atomic<bool>* isCancelled = nullptr;
};

size_t Receive(char* bytes, size_t, size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    if (transfer.body.size() + count > transfer.limit) return 0;
    transfer.body.append(bytes, count);
    return count;
}

int ShouldAbort(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* isCancelled = static_cast<Transfer*>(context)->isCancelled;
    return isCancelled && *isCancelled;
}

std::optional<std::string> HttpGet(const std::string& url, Transfer transfer) {
    // One handle for each thread keeps its connection open from file to file.
    thread_local const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) return std::nullopt;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (curl_easy_perform(curl) != CURLE_OK) return std::nullopt;
    return std::move(transfer.body);
}

}  // namespace

float DownloadStatus::Percent() const {
    return Fraction(static_cast<double>(downloadedBytes), static_cast<double>(totalBytes));
}

bool RemoteFile::Matches(std::string_view content) const {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), digest);
    std::string hex;
    for (const unsigned byte : digest) hex += Format("{:02x}", byte);
    return hex == sha256;
}

std::optional<std::string> RemoteFile::Fetch(const std::atomic<bool>* isCancelled) const {
    const bool isHttp = source.starts_with("http://") || source.starts_with("https://");
    auto content = isHttp ? HttpGet(source, {{}, static_cast<size_t>(bytes), isCancelled}) : ReadFile(source);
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
