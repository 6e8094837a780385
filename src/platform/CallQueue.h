#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "backend/Wire.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

class Transport;

/// The order and the persistence of backend calls. A write travels alone and reads travel together; a call that gets
/// no answer is sent again where that is safe, after a wait that doubles from a quarter of a second, for ten seconds;
/// an expired session is renewed by repeating the login. A write that still finds no service after its repeats is
/// held, with every call after it, until `Retry`. The waits follow a clock that only moves forward, which `Pump`
/// brings, so that setting the date does not spend or stretch them.
class CallQueue : public std::enable_shared_from_this<CallQueue> {
public:
    struct Call {
        std::string operation;
        std::string path;
        std::string body;
        /// With the body of a success as the queue read it to see that it was one, or null where that read fell short.
        std::function<void(const backend::Answer&, const nlohmann::json* body)> onAnswer;
    };

    struct Session {
        std::string playerId;
        std::string ticket;
        std::string entityToken;
        std::string entityId;
        std::string entityType;
    };

    explicit CallQueue(Transport& transport);

    void Add(Call call);
    /// Hands over the final answers, in the order of the calls. `elapsed` is the game's monotonic clock.
    void Pump(TimeSpan elapsed);
    /// Waits until the outstanding writes are through, for `limit` at most, and hands over nothing. A held write is
    /// tried once more. The clock runs on from the last `Pump` in real time.
    void Drain(std::chrono::milliseconds limit);
    /// Sends the held write again, as often as it was sent at first.
    void Retry();

    bool IsEmpty() const { return entries.empty(); }
    bool IsHeld() const;
    const Session& GetSession() const { return session; }

private:
    enum class State { WAITING, SENT, HELD, ANSWERED };

    struct Entry {
        Call call;
        std::string requestId;
        bool writes = false;
        State state = State::WAITING;
        int losses = 0;
        TimeSpan firstLoss;
        TimeSpan due;  ///< Not sent again before this.
        bool hasRenewedSession = false;
        backend::Answer answer;
        std::shared_ptr<const nlohmann::json> body;

        bool IsLogin() const { return call.path == backend::LOGIN_PATH; }
    };

    std::shared_ptr<Entry> NewEntry(Call call);
    void Advance(TimeSpan elapsed);
    void SendWhatMayGo();
    void Send(const std::shared_ptr<Entry>& entry);
    void Receive(Entry& entry, backend::Answer answer);
    bool MayRepeat(const Entry& entry) const;
    TimeSpan WaitBeforeRepeat(const Entry& entry);
    bool MayHold(const Entry& entry) const;
    void RenewSession();
    void OpenSession(const Entry& login);
    bool HasOpenWrites() const;

    Transport& transport;
    std::deque<std::shared_ptr<Entry>> entries;
    std::shared_ptr<Entry> renewal;  ///< The repeated login, which holds everything else back.
    Session session;
    std::string loginBody;
    std::string requestIdPrefix;
    int callCount = 0;
    TimeSpan clockSeen;  ///< What the monotonic clock said at the last `Pump`.
    TimeSpan now;        ///< Moves on as that clock moves forward.
    RandomStream jitter;
    bool serviceEchoesIds = false;
};
