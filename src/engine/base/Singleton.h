#pragma once

#include <cassert>

/// Makes the one living `T` reachable as `T::Instance()`. Whoever creates the object owns it.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        assert(instance && "used before its creation or after its end");
        return static_cast<T&>(*instance);
    }
    static bool Exists() { return instance != nullptr; }

protected:
    Singleton() {
        assert(!instance);
        instance = this;
    }
    ~Singleton() { instance = nullptr; }

private:
    static inline Singleton* instance = nullptr;
};
