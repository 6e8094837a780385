#pragma once

#include <chrono>
#include <functional>

#include "backend/Wire.h"

/// Carries requests to a backend and its answers back, for one thread at a time: the game's.
class Transport {
public:
    using OnAnswer = std::function<void(backend::Answer)>;

    virtual ~Transport() = default;

    /// `onAnswer` runs exactly once, inside a later `Pump`. A lost request or answer is reported with status 0.
    virtual void Send(backend::Request request, OnAnswer onAnswer) = 0;
    /// Hands over the answers that have arrived, without blocking.
    virtual void Pump() = 0;
    /// Sleeps until an answer may have arrived, for `limit` at most.
    virtual void Wait(std::chrono::milliseconds limit) = 0;
};
