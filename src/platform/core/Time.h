#pragma once
// Frame time of the running engine.
//
// deltaTime = unscaledDeltaTime × timeScale; the unscaled step of a frame is capped at
// maximumDeltaTime (1/3 s). Inside a fixed step deltaTime reads fixedDeltaTime.
// time and unscaledTime are kept in double so long runs do not lose precision.
// Nothing here reads a clock: the engine's driver hands every frame its step.

namespace Platform {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    int frameCount = 0;
    int targetFrameRate = -1;  // -1: as fast as the backend allows
    bool inFixedTimeStep = false;
};

// Static accessors over the current engine's TimeState.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float CurrentTime();  // scaled seconds since start
    static double CurrentTimeAsDouble();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    static int FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool InFixedTimeStep();
};

}  // namespace Platform
