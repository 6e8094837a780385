/*
 * Picks at most one fault for each request as it is sent. The request then either gets a ready
 * answer without reaching the inner transport, or goes on with a relay that may replace, alter or
 * delay what comes back. Whatever must wait is kept in `held` as an action with a count of pumps.
 */
#include "platform/FaultyTransport.h"

#include <algorithm>
#include <utility>

namespace {

// The cloud function is found by plain text search, so a body with a space after the colon would
// not match.
bool IsFor(const backend::Request& request, const std::string& operation) {
    return operation.empty() || request.path.ends_with("/" + operation) ||
           request.body.find(R"("FunctionName":")" + operation + '"') != std::string::npos;
}

}  // namespace

void FaultyTransport::Refuse(std::string operation, int status, int times) {
    AnswerWith(std::move(operation), backend::FailureAnswer(status, "Refused", "Refused on purpose"), false, times);
}

void FaultyTransport::AnswerWith(std::string operation, backend::Answer answer, bool isApplied, int times) {
    rules.push_back(
        {std::move(operation), isApplied ? Fault::ANSWER_APPLIED : Fault::ANSWER_UNSEEN, times, std::move(answer)});
}

void FaultyTransport::DropRequests(std::string operation, int times) {
    // The rule's answer keeps its default value, which the client then receives as the lost
    // answer.
    rules.push_back({std::move(operation), Fault::DROP_REQUEST, times});
}

void FaultyTransport::DropAnswers(std::string operation, int times) {
    rules.push_back({std::move(operation), Fault::DROP_ANSWER, times});
}

void FaultyTransport::AlterAnswers(std::string operation, Alteration alter) {
    rules.push_back({std::move(operation), Fault::ALTER_ANSWER, ALWAYS, {}, std::move(alter)});
}

void FaultyTransport::DropAtRandom(double share, std::uint32_t seed) {
    lossShare = share;
    random = RandomStream(seed);
}

// Held actions run in the next `Pump`, not here. A request already passed on keeps its own copy of
// its rule.
void FaultyTransport::Heal() {
    rules.clear();
    requestDelay = answerDelay = 0;
    lossShare = 0;
    for (Held& waiting : held) {
        waiting.pumpsLeft = 0;
    }
}

std::vector<backend::Request> FaultyTransport::Sent(const std::string& operation) const {
    std::vector<backend::Request> matching;
    std::ranges::copy_if(sent, std::back_inserter(matching),
                         [&](const auto& request) { return IsFor(request, operation); });
    return matching;
}

// The first matching rule with uses left wins. With `times` at 1, the first matching request gets
// the fault and the second falls through to later rules or chance.
FaultyTransport::Rule FaultyTransport::RuleFor(const backend::Request& request) {
    for (Rule& rule : rules) {
        if (rule.times > 0 && IsFor(request, rule.operation)) {
            --rule.times;
            return rule;
        }
    }
    if (random.Value() < lossShare) {
        return {.fault = Fault::DROP_REQUEST};
    }
    // Answers are drawn for only when the request got through: with a share of 0.1, 0.1 + 0.9 *
    // 0.1 = 0.19 of the calls are lost.
    return {.fault = random.Value() < lossShare ? Fault::DROP_ANSWER : Fault::NONE};
}

void FaultyTransport::Send(backend::Request request, OnAnswer onAnswer) {
    sent.push_back(request);
    const Rule rule = RuleFor(request);
    if (rule.fault == Fault::ANSWER_UNSEEN || rule.fault == Fault::DROP_REQUEST) {
        // Held even without a delay, so that the handler never runs inside `Send`. With delays of
        // 2 and 1 the count starts at 3, and the fourth `Pump` releases it.
        held.push_back({requestDelay + answerDelay, [onAnswer, answer = rule.answer] { onAnswer(answer); }});
        return;
    }
    const OnAnswer relay = [this, onAnswer, rule](backend::Answer answer) {
        if (rule.fault == Fault::DROP_ANSWER || rule.fault == Fault::ANSWER_APPLIED) answer = rule.answer;
        if (rule.fault == Fault::ALTER_ANSWER && answer.status == 200) answer.body = rule.alter(answer.body);
        After(answerDelay, [onAnswer, answer] { onAnswer(answer); });
    };
    After(requestDelay, [this, request, relay] { inner.Send(request, relay); });
}

void FaultyTransport::After(int pumps, std::function<void()> action) {
    if (pumps == 0) {
        action();
    } else {
        held.push_back({pumps, std::move(action)});
    }
}

void FaultyTransport::Pump() {
    // The list is taken out first, since a released action may add to `held`; what it adds waits
    // for the next `Pump`.
    for (Held& waiting : std::exchange(held, {})) {
        if (waiting.pumpsLeft-- == 0) {
            waiting.release();
        } else {
            held.push_back(std::move(waiting));
        }
    }
    // Comes last, so that a request released above can still be answered in this pump.
    inner.Pump();
}

void FaultyTransport::Wait(std::chrono::milliseconds limit) {
    // Held actions count pumps, not time, so sleeping would not bring them nearer.
    if (held.empty()) {
        inner.Wait(limit);
    }
}
