#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "backend/GameService.h"
#include "platform/Transport.h"

/// Runs the service inside the game: on a thread of its own, so that no frame waits for the disk, or else inside
/// `Pump`.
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
    std::optional<backend::Answer> TakeAnswer();

    std::optional<backend::GameService> service;
    std::deque<OnAnswer> handlers;  ///< In the order of the requests, which is also that of the answers.

    std::mutex mutex;  ///< Guards both queues and `failure`.
    std::exception_ptr failure;
    std::condition_variable_any changed;
    std::deque<backend::Request> requests;
    std::deque<backend::Answer> answers;
    std::jthread worker;
};
