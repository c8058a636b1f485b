#pragma once
// Planet faces built a share at a time, so that no frame waits for a whole
// map of planets. Where spreadOverFrames is set (a browser, whose page
// freezes while a frame runs and which joins no worker threads), a planet
// queues copies of its faces here instead of building them at once, and each
// frame builds faces until frameBudgetMs is spent. Elsewhere faces are built
// at once, which scripts, screenshots and tests rely on.
#include <deque>
#include <vector>

#include "game/planets/TerrainFace.h"

namespace starhop {

class PlanetBuilds {
public:
    inline static bool spreadOverFrames = false;
    inline static double frameBudgetMs = 8.0;
    // Faces queued and not yet built: the state dump's PlanetBuilds.pending.
    inline static int pending = 0;

    // Replaces whatever `owner` queued before with copies of `faces` (a face
    // shares its mesh, so the copy builds into the planet's own). The owner
    // is only compared, never reached through.
    static void Queue(const void* owner, const std::vector<TerrainFace*>& faces);
    // Drops the owner's faces: it is gone, or builds anew.
    static void Cancel(const void* owner);
    // Builds faces for this frame's share of time; only the first call of a frame works.
    static void RunFrameShare(long frame);
    // Of the faces queued since the queue was last empty, the share built (1 when idle).
    static float Progress();

private:
    struct Entry {
        const void* owner;
        TerrainFace face;
    };
    inline static std::deque<Entry> queue_;
    inline static int built_ = 0;
    inline static long lastFrame_ = -1;
};

}  // namespace starhop
