#pragma once
// What an output that plays nothing still owes the mixer: the sources must
// advance in real time all the same, so that clips end when they would have.
// A long stall is paid at most a second at a time, so that it cannot stall
// the next frame too.
namespace engine {

class SilentBacklog {
public:
    // The stereo frames to mix now for `elapsedSeconds` more of silence.
    int Take(double elapsedSeconds);
    // Sound is playing again: nothing is owed.
    void Clear() { seconds_ = 0.0; }

private:
    double seconds_ = 0.0;
};

}  // namespace engine
