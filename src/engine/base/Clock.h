#pragma once

#include <cstdint>

#include "engine/base/Singleton.h"

/// The frame clock. Game time follows the time scale; real time does not.
class Clock : public Singleton<Clock> {
public:
    /// A wait this close to its end is over: sixty sixtieths of a second do not add up to exactly 1.
    static constexpr float EPSILON = 1e-4f;
    /// After a stall the game moves on by no more than this, whereas real time counts all of it.
    static constexpr float MAX_DELTA = 1.0f / 3;

    /// Seconds of game time that this frame covers.
    static float Delta() { return Instance().delta; }
    static float RealDelta() { return Instance().realDelta; }
    /// Seconds of game time that a motion which only livens a screen up covers this frame: a looping clip or
    /// animation, or a steady stream of particles. A window left untouched lets them slow down and rest.
    static float AmbientDelta() { return Instance().delta * Instance().ambientScale; }
    /// Seconds of game time since the start.
    static double Now() { return Instance().now; }
    static double RealNow() { return Instance().realNow; }
    static std::int64_t Frame() { return Instance().frame; }

    /// 0 stops routines, tweens, skeletons and whatever else counts `Delta`; input keeps working.
    static float TimeScale() { return Instance().timeScale; }
    static void SetTimeScale(float scale) { Instance().timeScale = scale; }
    /// From 1, their usual pace, to 0, at rest; on top of the time scale.
    static void SetAmbientScale(float scale) { Instance().ambientScale = scale; }

    void BeginFrame(double realSeconds) {
        realDelta = static_cast<float>(realSeconds);
        delta = (realDelta < MAX_DELTA ? realDelta : MAX_DELTA) * timeScale;
        now += delta;
        realNow += realSeconds;
        ++frame;
    }

private:
    float timeScale = 1;
    float ambientScale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
};
