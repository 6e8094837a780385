#pragma once

#include <type_traits>
#include <vector>

#include "engine/base/Lifetime.h"

/// A list of listeners, called in the order in which they subscribed. A listener takes all of `Args` or none.
/// Listeners may subscribe, unsubscribe and raise the event again while it is being raised.
template <class... Args>
class Event {
public:
    /// Listens until `owner` ends or unsubscribes.
    template <class F>
    void Subscribe(const Lifetime& owner, F listener) {
        Add(&owner, owner.LifeToken(), std::move(listener));
    }

    /// Listens for as long as the event exists: for a listener that owns the event, as a screen owns its buttons.
    template <class F>
    void Subscribe(F listener) {
        Add(nullptr, {}, std::move(listener));
    }

    /// Like `Subscribe`, but replaces the listeners that `owner` already has here.
    template <class F>
    void Resubscribe(const Lifetime& owner, F listener) {
        Unsubscribe(owner);
        Subscribe(owner, std::move(listener));
    }

    void Unsubscribe(const Lifetime& owner) {
        RemoveIf([&](const Listener& listener) { return listener.owner == &owner; });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    void operator()(Args... args) const {
        if (listeners.empty()) return;
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (listener->IsLive()) listener->call(args...);
        }
    }

private:
    struct Listener {
        const Lifetime* owner = nullptr;
        Lifetime::Token token;
        std::function<void(Args...)> call;
        bool isRemoved = false;

        bool IsLive() const { return !isRemoved && (!owner || !token.expired()); }
    };

    template <class F>
    void Add(const Lifetime* owner, Lifetime::Token token, F call) {
        RemoveIf([](const Listener& listener) { return !listener.IsLive(); });
        auto listener = std::make_shared<Listener>();
        listener->owner = owner;
        listener->token = std::move(token);
        if constexpr (std::is_invocable_v<F&, Args...>) {
            listener->call = std::move(call);
        } else {
            listener->call = [call = std::move(call)](Args...) mutable { call(); };
        }
        listeners.push_back(std::move(listener));
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(listeners, [&](const auto& listener) { return listener->isRemoved = matches(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};
