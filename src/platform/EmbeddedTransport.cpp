/*
 * Matches answers to their handlers by order alone: requests, answers and handlers each sit in a
 * queue, first in, first out. With a worker, requests are answered between pumps; without one,
 * `Pump` answers them as it goes. The handlers belong to the game's thread and need no lock.
 */
#include "platform/EmbeddedTransport.h"

namespace {

template <class T>
T PopFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

EmbeddedTransport::EmbeddedTransport(const backend::ServiceOptions& options, const WallClock& clock, bool hasThread) {
    if (hasThread) {
        worker =
            std::jthread([this, options, &clock](std::stop_token stop) { Serve(options, clock, std::move(stop)); });
    } else {
        service.emplace(options, clock);
    }
}

void EmbeddedTransport::Send(backend::Request request, OnAnswer onAnswer) {
    handlers.push_back(std::move(onAnswer));
    const std::scoped_lock lock(mutex);
    requests.push_back(std::move(request));
    changed.notify_all();
}

void EmbeddedTransport::Pump() {
    // The lock ends with this statement, because `TakeAnswer` locks the same mutex again.
    if (const std::scoped_lock lock(mutex); failure) std::rethrow_exception(failure);
    while (std::optional<backend::Answer> answer = TakeAnswer()) {
        // The mutex is free while a handler runs, so the handler may call `Send`.
        PopFront(handlers)(*std::move(answer));
    }
}

void EmbeddedTransport::Wait(std::chrono::milliseconds limit) {
    if (!worker.joinable()) return;
    std::unique_lock lock(mutex);
    if (hasService && !isAnswering && answers.empty() && !requests.empty()) return AnswerNext(lock);
    changed.wait_for(lock, limit, [this] { return !answers.empty(); });
}

void EmbeddedTransport::AnswerNext(std::unique_lock<std::mutex>& lock) {
    const backend::Request request = PopFront(requests);
    // Set before unlocking, this keeps the other thread from taking the next request, which could
    // overtake this one.
    isAnswering = true;
    lock.unlock();
    backend::Answer answer = service->Handle(request);
    lock.lock();
    isAnswering = false;
    answers.push_back(std::move(answer));
    changed.notify_all();
}

std::optional<backend::Answer> EmbeddedTransport::TakeAnswer() {
    const std::scoped_lock lock(mutex);
    if (!worker.joinable() && !requests.empty()) {
        return service->Handle(PopFront(requests));
    }
    return answers.empty() ? std::nullopt : std::optional(PopFront(answers));
}

void EmbeddedTransport::Serve(const backend::ServiceOptions& options, const WallClock& clock, std::stop_token stop) {
    try {
        service.emplace(options, clock);
    } catch (const std::exception&) {
        const std::scoped_lock lock(mutex);
        failure = std::current_exception();
        return;
    }
    std::unique_lock lock(mutex);
    // When stopped, the wait still returns true while requests are left, so those already queued
    // are answered before the thread ends.
    hasService = true;
    while (changed.wait(lock, stop, [this] { return !requests.empty() && !isAnswering; })) AnswerNext(lock);
}
