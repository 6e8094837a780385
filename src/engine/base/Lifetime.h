#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

using Action = std::function<void()>;

/// Runs `action` if there is one.
inline void Run(const Action& action) {
    if (action) action();
}

/// Empties `action` and then runs what it held, so that the callback may store its successor in the same place.
inline void RunOnce(Action& action) {
    Run(std::exchange(action, nullptr));
}

/// The base of anything that owns callbacks: they are dropped once it has ended. A copy has a life of its own.
class Lifetime {
public:
    using Token = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    // It copies nothing, so assigning an object to itself is as harmless as any other assignment.
    Lifetime& operator=(const Lifetime&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    /// Expires when this object ends.
    Token LifeToken() const { return life; }

    /// Wraps `callback` so that it does nothing after this object has ended.
    template <class F>
    auto Guard(F callback) const {
        return [token = LifeToken(), call = std::move(callback)]<class... Args>(
                   Args&&... args) mutable -> std::enable_if_t<std::is_invocable_v<F&, Args...>> {
            if (!token.expired()) call(std::forward<Args>(args)...);
        };
    }

    /// Drops every callback given out so far; later ones work again.
    void RenewLife() { life = std::make_shared<char>(); }

protected:
    void EndLife() { life.reset(); }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// A pointer to a `Lifetime` that reads null once the object has ended.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object(object), token(object ? object->LifeToken() : Lifetime::Token()) {}

    T* Get() const { return token.expired() ? nullptr : object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* object = nullptr;
    Lifetime::Token token;
};
