#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "platform/Transport.h"

/// Wraps a transport to delay, lose, refuse or alter its traffic. Without rules it changes nothing.
///
/// An operation is named as on the wire ("PurchaseItem") or by its cloud function ("AddItem"); an empty name matches
/// every one. The client sends a lost call again, so one loss only delays it: use `Refuse` with a client error to make
/// a call fail.
class FaultyTransport : public Transport {
public:
    static constexpr int ALWAYS = std::numeric_limits<int>::max();
    using Alteration = std::function<std::string(const std::string& body)>;

    explicit FaultyTransport(Transport& inner) : inner(inner) {}

    /// Answers with that HTTP status; the service never sees the request.
    void Refuse(std::string operation, int status = 400, int times = 1);
    /// Gives the client this answer in place of the service's, which applies the request or never sees it.
    void AnswerWith(std::string operation, backend::Answer answer, bool isApplied, int times = 1);
    /// The service never sees the request.
    void DropRequests(std::string operation, int times = ALWAYS);
    /// The service applies the request, but the client never hears of it.
    void DropAnswers(std::string operation, int times = ALWAYS);
    /// Passes the body of each successful answer through `alter`.
    void AlterAnswers(std::string operation, Alteration alter);
    /// Loses that share of all requests, and of all answers.
    void DropAtRandom(double share, std::uint32_t seed);
    /// Holds every request, or every answer, back for that many pumps.
    void DelayRequests(int pumps) { requestDelay = pumps; }
    void DelayAnswers(int pumps) { answerDelay = pumps; }
    /// Removes every rule and delay, and lets go of what is held back.
    void Heal();

    /// The requests for that operation seen so far, repeats included.
    std::vector<backend::Request> Sent(const std::string& operation = {}) const;
    /// For a long run that looks at none of them.
    void ForgetSent() { sent.clear(); }

    void Send(backend::Request request, OnAnswer onAnswer) override;
    void Pump() override;
    void Wait(std::chrono::milliseconds limit) override;

private:
    enum class Fault { NONE, ANSWER_UNSEEN, ANSWER_APPLIED, DROP_REQUEST, DROP_ANSWER, ALTER_ANSWER };

    struct Rule {
        std::string operation;
        Fault fault = Fault::NONE;
        int times = 0;
        backend::Answer answer;
        Alteration alter;
    };

    struct Held {
        int pumpsLeft = 0;
        std::function<void()> release;
    };

    Rule RuleFor(const backend::Request& request);
    void After(int pumps, std::function<void()> action);

    Transport& inner;
    std::vector<Rule> rules;
    std::vector<Held> held;
    std::vector<backend::Request> sent;
    int requestDelay = 0;
    int answerDelay = 0;
    double lossShare = 0;
    RandomStream random{0};
};
