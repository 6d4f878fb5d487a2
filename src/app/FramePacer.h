#pragma once
// Frame pacing for the windowed loop: holds each frame to the game's target frame rate
// and measures frames from deadline to deadline.
//
// A frame starts at the previous frame's end. With a target rate, its deadline is that
// start plus one period: a frame that finishes early waits for the deadline and counts as
// ending exactly there, so a steady 60 fps reads 16.7 ms whatever the sleep overshoots by
// (the overshoot comes out of the next frame's budget instead of piling up). A frame that
// overruns ends when it finishes. Without a target rate (0 or less) nothing waits and a
// frame ends when it finishes.
//
// Times are seconds on any steady clock; the loop passes them in, so the pacer can be
// driven by a test without a clock.
//
//     pacer.Start(now());
//     ... frame ...
//     FramePacer::End end = pacer.Finish(now(), targetFrameRate);
//     sleep until end.wakeAt;  times.Add(end.duration);

namespace Brisa::App {

class FramePacer {
public:
    struct End {
        double wakeAt = 0;    // when the next frame may start (now when there is no wait)
        double duration = 0;  // the frame's measured length
    };

    // The first frame's start; later frames start where the previous one ended.
    void Start(double now) { _start = now; }
    End Finish(double now, int targetFrameRate);

private:
    double _start = 0;
};

}  // namespace Brisa::App
