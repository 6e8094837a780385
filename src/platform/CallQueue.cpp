#include "platform/CallQueue.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/base/QuickJson.h"
#include "platform/BackendTypes.h"
#include "platform/RandomHex.h"
#include "platform/Transport.h"

namespace {

/// A blip of a second or two passes unnoticed; the player is asked only once the service has been gone this long.
constexpr TimeSpan PATIENCE = TimeSpan::FromSeconds(10);
constexpr TimeSpan FIRST_WAIT = TimeSpan::FromMilliseconds(250);
constexpr int MAX_DOUBLINGS = 10;
/// Each wait is longer or shorter by up to this share, so that the clients that one outage has cut off do not all come
/// back in the same instant.
constexpr double JITTER = 0.1;
constexpr int REQUEST_ID_BYTES = 12;
constexpr auto DRAIN_STEP = std::chrono::milliseconds(5);

constexpr int MAX_ANSWER_DEPTH = 64;

/// Whether the body is a JSON object with that member. Values nested deeper than an answer needs are dropped unbuilt.
/// The quick parser reads every well-formed answer; what it refuses (a number beyond 64 bits, say) is read again by the
/// other, which builds the tree, so that both give one verdict.
bool HasMember(const std::string& body, const char* key) {
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (const auto error = parser.parse(body).get(object); !error) return !object[key].error();
    const auto json = nlohmann::json::parse(
        body, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= MAX_ANSWER_DEPTH; },
        false);
    return json.is_object() && json.contains(key);
}

/// Whether the answer proves that the service applied the call (the envelope of a success) or refused it by its rules
/// (a client error with its code). Anything else leaves the call's fate unknown: a busy, failing or unreachable
/// service, a timeout, a rate limit, a session refused again just after it was renewed, a page from something in
/// between, or a body cut short. The tree of a success, read as its reader reads it, is kept in `body`, so that the
/// reader need not read it again; one nested too deeply for the quick parser is left to the reader.
bool IsDelivered(const backend::Answer& answer, std::shared_ptr<const nlohmann::json>& body) {
    if (answer.status / 100 == 2) {
        if (auto quick = QuickParse<nlohmann::json>(answer.body, MAX_ANSWER_DEPTH / 2)) {
            body = std::make_shared<const nlohmann::json>(*std::move(quick));
            return body->is_object() && body->contains("data");
        }
        return HasMember(answer.body, "data");
    }
    return IsRefusalStatus(answer.status) && HasMember(answer.body, "error");
}

TimeSpan SpanOf(std::chrono::steady_clock::duration duration) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    return TimeSpan(std::chrono::duration_cast<Ticks>(duration).count());
}

std::string TextAt(const nlohmann::json& json, const char* pointer) {
    const nlohmann::json::json_pointer path(pointer);
    return json.contains(path) && json[path].is_string() ? json[path].get<std::string>() : "";
}

}  // namespace

CallQueue::CallQueue(Transport& transport)
    : transport(transport),
      requestIdPrefix(RandomHex(REQUEST_ID_BYTES)),
      jitter(std::hash<std::string>()(requestIdPrefix)) {}

std::shared_ptr<CallQueue::Entry> CallQueue::NewEntry(Call call) {
    const bool writes = !backend::OnlyReads(call.operation);
    return std::make_shared<Entry>(Entry{std::move(call), requestIdPrefix + "-" + std::to_string(++callCount), writes});
}

void CallQueue::Add(Call call) {
    entries.push_back(NewEntry(std::move(call)));
    SendWhatMayGo();
}

void CallQueue::Pump(TimeSpan elapsed) {
    Advance(elapsed);
    while (!entries.empty() && entries.front()->state == State::ANSWERED) {
        const std::shared_ptr<Entry> entry = std::move(entries.front());
        entries.pop_front();
        entry->call.onAnswer(entry->answer, entry->body.get());
    }
}

void CallQueue::Drain(std::chrono::milliseconds limit) {
    const auto start = std::chrono::steady_clock::now();
    const TimeSpan from = clockSeen;
    const auto elapsed = [&start] { return std::chrono::steady_clock::now() - start; };
    Retry();
    for (Advance(from); HasOpenWrites() && !IsHeld() && elapsed() < limit; Advance(from + SpanOf(elapsed()))) {
        transport.Wait(DRAIN_STEP);
    }
}

void CallQueue::Retry() {
    for (const auto& entry : entries) {
        if (entry->state == State::HELD) {
            entry->state = State::WAITING;
            entry->losses = 0;
            entry->due = {};
            entry->hasRenewedSession = false;
        }
    }
    SendWhatMayGo();
}

bool CallQueue::IsHeld() const {
    return std::ranges::any_of(entries, [](const auto& entry) { return entry->state == State::HELD; });
}

bool CallQueue::HasOpenWrites() const {
    return std::ranges::any_of(entries,
                               [](const auto& entry) { return entry->writes && entry->state != State::ANSWERED; });
}

// A clock that goes back holds no wait up: the queue's own time never goes back.
void CallQueue::Advance(TimeSpan elapsed) {
    now += std::max(elapsed - clockSeen, TimeSpan());
    clockSeen = elapsed;
    SendWhatMayGo();
    transport.Pump();
}

void CallQueue::SendWhatMayGo() {
    if (renewal) {
        Send(renewal);
        return;
    }
    bool isFirstOpen = true;
    for (const auto& entry : entries) {
        if (entry->state == State::ANSWERED) {
            continue;
        }
        if (!entry->writes || isFirstOpen) {
            Send(entry);
        }
        if (entry->writes) {
            return;
        }
        isFirstOpen = false;
    }
}

void CallQueue::Send(const std::shared_ptr<Entry>& entry) {
    if (entry->state != State::WAITING || entry->due > now) {
        return;
    }
    entry->state = State::SENT;
    backend::Request request{entry->call.path, entry->call.body, {}, {}, entry->requestId};
    if (request.path == backend::FUNCTION_PATH) {
        request.entityToken = session.entityToken;
    } else if (!entry->IsLogin()) {
        request.sessionTicket = session.ticket;
    }
    transport.Send(std::move(request), [weak = weak_from_this(), entry](backend::Answer answer) {
        if (const auto queue = weak.lock()) {
            queue->Receive(*entry, std::move(answer));
            queue->SendWhatMayGo();
        }
    });
}

void CallQueue::Receive(Entry& entry, backend::Answer answer) {
    constexpr int UNAUTHORIZED = 401;
    if (answer.status == UNAUTHORIZED && !entry.IsLogin() && !entry.hasRenewedSession && !loginBody.empty()) {
        entry.state = State::WAITING;
        entry.hasRenewedSession = true;
        RenewSession();
        return;
    }
    std::shared_ptr<const nlohmann::json> body;
    const bool isLost = !IsDelivered(answer, body);
    if (isLost && entry.losses++ == 0) {
        entry.firstLoss = now;
    }
    if (isLost && MayRepeat(entry)) {
        entry.state = State::WAITING;
        entry.due = now + WaitBeforeRepeat(entry);
        return;
    }
    if (isLost && MayHold(entry)) {
        entry.state = State::HELD;
        return;
    }
    entry.state = State::ANSWERED;
    entry.answer = std::move(answer);
    entry.body = std::move(body);
    if (entry.IsLogin() && entry.answer.status == 200) {
        OpenSession(entry);
    }
    if (&entry == renewal.get()) {
        renewal.reset();
    }
}

bool CallQueue::MayRepeat(const Entry& entry) const {
    return now - entry.firstLoss < PATIENCE && (!entry.writes || entry.IsLogin() || serviceEchoesIds);
}

// The waits double from a quarter of a second, each longer or shorter by the jitter, and the last is cut short to end
// when the patience runs out, ten seconds after the first loss; there the call fails. With each loss known at once and
// a pump every frame, that is six repeats, seven sends in all, wherever the jitter puts them. Losses that take time to
// show (a timeout) or pumps that come seldom leave room for fewer.
TimeSpan CallQueue::WaitBeforeRepeat(const Entry& entry) {
    const double spread = 1 + JITTER * (2 * jitter.Value() - 1);
    const std::int64_t doubled = FIRST_WAIT.Ticks() << std::min(entry.losses - 1, MAX_DOUBLINGS);
    const TimeSpan wait(static_cast<std::int64_t>(static_cast<double>(doubled) * spread));
    return std::min(wait, entry.firstLoss + PATIENCE - now);
}

// A write that failed would be lost to the player; only a service that keeps receipts can take it again safely.
bool CallQueue::MayHold(const Entry& entry) const {
    return entry.writes && !entry.IsLogin() && serviceEchoesIds;
}

void CallQueue::RenewSession() {
    if (!renewal) {
        renewal = NewEntry({"LoginWithCustomID", backend::LOGIN_PATH, loginBody});
    }
}

void CallQueue::OpenSession(const Entry& login) {
    const auto answer = nlohmann::json::parse(login.answer.body, nullptr, false);
    session = {TextAt(answer, "/data/PlayFabId"), TextAt(answer, "/data/SessionTicket"),
               TextAt(answer, "/data/EntityToken/EntityToken"), TextAt(answer, "/data/EntityToken/Entity/Id"),
               TextAt(answer, "/data/EntityToken/Entity/Type")};
    loginBody = login.call.body;
    serviceEchoesIds = login.answer.requestId == login.requestId;
}
