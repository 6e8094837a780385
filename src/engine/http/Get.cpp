/*
 * Downloads one address into a string with libcurl, blocking the calling thread until it ends.
 * `Transfer` carries the caller's buffer, limit and cancel flag to two callbacks, `Receive` for
 * the bytes and `ShouldAbort` for the flag. Either can end the transfer, which then returns false.
 */
#include <memory>

#include <curl/curl.h>

#include "engine/http/Http.h"

namespace {

constexpr long STALL_SECONDS = 15;

struct Transfer {
    std::string& body;
    size_t limit = 0;
    const std::atomic<bool>* isCancelled = nullptr;
};

size_t Receive(char* bytes, size_t, size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    // Taking fewer bytes than offered makes curl fail. With 90 held and a limit of 100, a piece of
    // 11 is refused whole and the 90 stay in `body`.
    if (transfer.body.size() + count > transfer.limit) return 0;
    transfer.body.append(bytes, count);
    return count;
}

int ShouldAbort(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* isCancelled = static_cast<Transfer*>(context)->isCancelled;
    // Nonzero aborts; without a flag the transfer cannot be cancelled.
    return isCancelled && *isCancelled;
}

}  // namespace

extern "C" bool ghostgrid_http_get(const std::string& url, std::size_t limit, const std::atomic<bool>* isCancelled,
                                   std::string& body) {
    // Callers find this function by name, so its type is checked here.
    static_assert(std::is_same_v<decltype(&ghostgrid_http_get), http::Get>);
    // One handle for each thread keeps its connection open from file to file.
    thread_local const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) return false;
    Transfer transfer{body, limit, isCancelled};
    // The handle keeps its options between calls, so those that point into this call must be set
    // each time.
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Makes a status of 400 or above a failure.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
    // Gives up after 15 seconds below one byte a second; the total time has no limit.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Curl calls `ShouldAbort` only with progress switched on.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    return curl_easy_perform(curl) == CURLE_OK;
}
