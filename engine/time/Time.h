#pragma once
// Game time. The engine writes these once per frame (and per fixed step);
// behaviours read them, and several write `timeScale`.
namespace engine {

struct Time {
    // Scaled time of this frame; inside FixedUpdate and physics contacts it is
    // fixedDeltaTime.
    inline static float deltaTime = 0.0f;
    // Real time of this frame after the cap, not scaled.
    inline static float unscaledDeltaTime = 0.0f;
    inline static float fixedDeltaTime = 0.02f;
    // Longest real time one frame may advance the game by.
    inline static float maximumDeltaTime = 1.0f / 3.0f;
    // Most fixed steps one frame may run, and so the most game time it may
    // advance by. Without a cap a stalled frame owes many steps, running them
    // stalls the next frame, and the game never catches up. 20 steps of
    // 0.02 s is 0.4 s: a 30-frames-a-second host at ten times fast-forward
    // needs 16 or 17 a frame, so the cap binds only on a stall.
    static constexpr int kDefaultMaximumFixedStepsPerFrame = 20;
    inline static int maximumFixedStepsPerFrame = kDefaultMaximumFixedStepsPerFrame;
    inline static float timeScale = 1.0f;
    // Scaled seconds since the engine started.
    inline static double time = 0.0;
    inline static long frameCount = 0;
};

}  // namespace engine
