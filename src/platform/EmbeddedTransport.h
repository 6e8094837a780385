#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "backend/GameService.h"
#include "platform/Transport.h"

/// Runs the service inside the game: on a thread of its own, so that no frame waits for the disk, or else inside
/// `Pump`. A `Wait` that finds the next request not yet taken by that thread answers it itself, one thread at a time
/// and in the order asked, because under load each thread can be slow to wake for the other.
class EmbeddedTransport : public Transport {
public:
    /// On a thread, the service reads its content there while the game goes on; if it cannot, the next `Pump` throws
    /// what it would have thrown.
    EmbeddedTransport(const backend::ServiceOptions& options, const WallClock& clock, bool hasThread);

    void Send(backend::Request request, OnAnswer onAnswer) override;
    void Pump() override;
    void Wait(std::chrono::milliseconds limit) override;

private:
    void Serve(const backend::ServiceOptions& options, const WallClock& clock, std::stop_token stop);
    /// With `lock` held, but not while answering.
    void AnswerNext(std::unique_lock<std::mutex>& lock);
    std::optional<backend::Answer> TakeAnswer();

    std::optional<backend::GameService> service;
    std::deque<OnAnswer> handlers;  ///< In the order of the requests, which is also that of the answers.

    std::mutex mutex;  ///< Guards both queues, `failure` and the two flags.
    std::exception_ptr failure;
    bool hasService = false;
    bool isAnswering = false;
    std::condition_variable_any changed;
    std::deque<backend::Request> requests;
    std::deque<backend::Answer> answers;
    std::jthread worker;
};
