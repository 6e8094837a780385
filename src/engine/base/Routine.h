#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

struct RoutineTask;

/// A function that can wait: `co_await NextFrame()`, `Seconds(s)`, `RealSeconds(s)`, `Until(test)` or another routine.
/// It does nothing until `Actor::StartRoutine` is given it. Write routines as member functions that take their
/// arguments by value: a lambda's captures and a reference's target do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        Handle caller;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend struct RoutineTask;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for. Every wait lasts at least until the next frame, except an `Until` that already holds.
struct Wait {
    float seconds = 0;
    bool isRealTime = false;
    std::function<bool()> until;

    bool await_ready() const { return until && until(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(float seconds) {
    return {seconds, false, {}};
}
inline Wait RealSeconds(float seconds) {
    return {seconds, true, {}};
}
inline Wait Until(std::function<bool()> test) {
    return {0, false, std::move(test)};
}

/// Names a started routine. An empty handle, or one whose routine has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    /// A routine that stops itself runs on until its next wait.
    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineTask> task;
};
