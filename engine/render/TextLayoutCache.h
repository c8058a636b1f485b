#pragma once
// Text layouts kept from frame to frame, so that a text is laid out again
// only when something its layout is made from changes: its characters, its
// face, the sizes it may take, or its rectangle's size. A text that moves or
// changes colour keeps its layout. Layouts not drawn for a whole frame are
// forgotten.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/TextLayout.h"

namespace engine {

// A text as it is drawn: the size it is set at and its lines at that size.
struct LaidOutText {
    int pixelsPerEm = 0;
    std::vector<TextLine> lines;
};

class TextLayoutCache {
public:
    // What a layout is made from.
    struct Source {
        std::string_view text;
        bool bold;
        int leastPixelsPerEm, preferredPixelsPerEm;
        float width, height;
        bool operator==(const Source&) const = default;
    };

    // The layout of `source`: the one kept when it was made before, else
    // what `layOut()` makes. Valid until the next EndFrame.
    template <class LayOut>
    const LaidOutText& Get(const Source& source, LayOut&& layOut) {
        if (LaidOutText* kept = Find(source)) return *kept;
        ++layouts_;
        return Keep(source, layOut());
    }
    // Forgets the layouts not asked for since the last EndFrame.
    void EndFrame();

    // How many layouts have been made so far.
    long layouts() const { return layouts_; }

private:
    // A Source with a copy of its own of the text.
    struct Key {
        std::string text;
        bool bold;
        int leastPixelsPerEm, preferredPixelsPerEm;
        float width, height;
        operator Source() const { return {text, bold, leastPixelsPerEm, preferredPixelsPerEm, width, height}; }
    };
    // Both compare Sources, so that a look-up copies no text.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const Source& source) const;
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const Source& a, const Source& b) const { return a == b; }
    };
    struct Entry {
        LaidOutText layout;
        long lastUsed = 0;
    };

    LaidOutText* Find(const Source& source);
    const LaidOutText& Keep(const Source& source, LaidOutText layout);

    std::unordered_map<Key, Entry, Hash, Equal> entries_;
    long frame_ = 0;
    long layouts_ = 0;
};

}  // namespace engine
