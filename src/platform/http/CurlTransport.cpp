/*
 * Runs HTTP POST requests without blocking, on libcurl's multi interface. `Send` builds a
 * `Transfer` that attaches its own easy handle to the shared multi handle, and the `transfers` map
 * keeps it alive under that handle. Nothing moves on the network until `Pump` performs the
 * transfers, takes the finished ones out of the map and calls their `onAnswer`. `Wait` sleeps
 * until there is something to do, and a `Pump` has to follow it. Destroying the transport drops
 * the requests under way without calling their `onAnswer`.
 */
#include <map>
#include <memory>

#include <curl/curl.h>

#include "platform/HttpTransport.h"

namespace {

// The curl options below read their numbers through varargs as `long`, so the constants passed to
// them have that type.
constexpr long CONNECT_TIMEOUT_SECONDS = 5;
constexpr long STALL_TIMEOUT_SECONDS = 10;
constexpr long MAX_CONNECTIONS = 6;
constexpr std::size_t MAX_ANSWER_BYTES = 64 << 20;

// A return value other than `count` makes curl abort the transfer with a write error. Once the
// body passes 64 << 20 = 67,108,864 bytes this returns 0, and `TakeAnswer` then reports a failure
// with status 0.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    body.append(bytes, count);
    return body.size() <= MAX_ANSWER_BYTES ? count : 0;
}

/// What `HttpTransport` stands for, with libcurl's multi interface.
class CurlTransport : public Transport {
public:
    explicit CurlTransport(std::string address);
    ~CurlTransport() override;

    void Send(backend::Request request, OnAnswer onAnswer) override;
    void Pump() override;
    void Wait(std::chrono::milliseconds limit) override;

private:
    class Transfer;

    bool FinishOneTransfer();

    std::string url;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

}  // namespace

/// One request under way.
class CurlTransport::Transfer {
public:
    // Curl keeps bare pointers to the header list, `request.body` and `body`, so they are members
    // that live as long as the handle. The URL may be a temporary, because curl copies it.
    Transfer(CURLM* multi, const std::string& url, backend::Request sent, OnAnswer onAnswer)
        : onAnswer(std::move(onAnswer)), multi(multi), request(std::move(sent)) {
        // A header name with nothing after the colon stops curl from sending `Expect:
        // 100-continue` and waiting for a go-ahead before larger bodies.
        headers = curl_slist_append(headers, "Expect:");
        AddHeader("Content-Type", "application/json");
        AddHeader(backend::SESSION_HEADER, request.sessionTicket);
        AddHeader(backend::ENTITY_HEADER, request.entityToken);
        AddHeader(backend::REQUEST_ID_HEADER, request.requestId);
        curl_easy_setopt(easy, CURLOPT_URL, (url + request.path).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
        // There is no limit on the total time. A transfer is given up when it stays below 1 byte
        // per second for 10 seconds, so a slow but moving download can finish.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_SECONDS);
        curl_multi_add_handle(multi, easy);
    }

    // A copy would share the easy handle and free it twice.
    Transfer(const Transfer&) = delete;

    // The handle leaves the multi handle before it is cleaned up, and the header list goes last
    // because the handle refers to it.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Moves the body out, so it can run once per transfer. A status of 0 means that no complete
    // answer came, with curl's error text in place of the body; an HTTP error such as 404 arrives
    // as an ordinary answer.
    backend::Answer TakeAnswer(CURLcode result) {
        if (result != CURLE_OK) {
            return {0, curl_easy_strerror(result), {}};
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_header* echo = nullptr;
        const bool hasEcho =
            curl_easy_header(easy, backend::REQUEST_ID_HEADER, 0, CURLH_HEADER, -1, &echo) == CURLHE_OK;
        return {static_cast<int>(status), std::move(body), hasEcho ? echo->value : ""};
    }

    CURL* const easy = curl_easy_init();
    const OnAnswer onAnswer;

private:
    /// Tokens come from the other side, and a line break in one would add headers of its choosing.
    void AddHeader(const std::string& name, const std::string& value) {
        // An empty value leaves the header out altogether.
        if (!value.empty() && value.find_first_of("\r\n") == std::string::npos) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
    }

    CURLM* multi;
    backend::Request request;
    curl_slist* headers = nullptr;
    std::string body;
};

CurlTransport::CurlTransport(std::string address) : url(std::move(address)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS);
}

CurlTransport::~CurlTransport() {
    // `Transfer`'s destructor still uses `multi`, so the transfers must go before it is cleaned
    // up.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlTransport::Send(backend::Request request, OnAnswer onAnswer) {
    auto transfer = std::make_unique<Transfer>(multi, url, std::move(request), std::move(onAnswer));
    CURL* const easy = transfer->easy;
    transfers.emplace(easy, std::move(transfer));
}

void CurlTransport::Pump() {
    while (!transfers.empty() && FinishOneTransfer()) {
    }
}

// Returns false when no finished transfer is waiting, which ends the loop in `Pump`.
bool CurlTransport::FinishOneTransfer() {
    int count = 0;
    curl_multi_perform(multi, &count);
    const CURLMsg* done = curl_multi_info_read(multi, &count);
    if (!done) {
        return false;
    }
    // The transfer leaves the map before its callback runs, so the callback can call `Send` and
    // change the map. `done` belongs to curl and is read before `transfer` is destroyed.
    std::unique_ptr<Transfer> transfer = std::move(transfers.extract(done->easy_handle).mapped());
    transfer->onAnswer(transfer->TakeAnswer(done->data.result));
    return true;
}

void CurlTransport::Wait(std::chrono::milliseconds limit) {
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

// The caller owns the returned object. The assertion stops the build if this signature drifts from
// the `HttpTransport::Open` type.
extern "C" Transport* ghostgrid_open_http_transport(const std::string& address) {
    static_assert(std::is_same_v<decltype(&ghostgrid_open_http_transport), HttpTransport::Open>);
    return new CurlTransport(address);
}
