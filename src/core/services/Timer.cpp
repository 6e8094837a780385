#include "core/services/Timer.h"

void Timer::Start(float seconds, Action onExpiry, bool repeats) {
    time = timer = seconds;
    onDone = std::move(onExpiry);
    loop = repeats;
}

void Timer::Update(float dt) {
    if (!IsRunning()) return;
    timer -= dt;
    if (IsRunning()) return;
    // A copy runs, because the callback may restart the timer.
    Run(Action(onDone));
    if (loop) timer = time;
}
