/*
 * Checks how unfinished clips become playable cues over several frames. Each frame SoundCues may
 * poll its PendingClips; a finished clip moves to Clips under the same name, and Play sounds only
 * what is there at the moment of the call. GatedClip lets a test decide when a clip is finished
 * and count the polls it took.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/PendingClip.h"
#include "engine/platform/headless/Harness.h"
#include "engine/world/GameObject.h"
#include "game/voyage/SoundCues.h"

using namespace starhop;
using engine::PendingClip;

namespace {

// Work made on the frames' thread, a piece a poll, that gives its clip once
// `ready` is set; `pieces` counts the polls that did work.
struct GatedClip {
    // Shared pointers, because the work below keeps its own copies of them: the test opens the
    // gate and reads the count through the same two values.
    std::shared_ptr<bool> ready = std::make_shared<bool>(false);
    std::shared_ptr<int> pieces = std::make_shared<int>(0);
    std::shared_ptr<PendingClip> pending;

    GatedClip() {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->samples.assign(64, 0.1f);
        pending = std::make_shared<PendingClip>(
            [ready = ready, pieces = pieces, clip]() -> std::shared_ptr<const engine::AudioClip> {
                // Counted before the gate is looked at, so the poll that hands over the clip
                // counts too. A null result means not finished yet, and the work is called again
                // on a later poll.
                ++*pieces;
                return *ready ? clip : nullptr;
            },
            PendingClip::Where::InSlicesOfPolls);
    }
};

// The harness is the first member, so it exists before the constructor body creates any objects.
// The two pointers only refer to components; they do not own them.
struct CuesFixture {
    engine::Harness harness;
    SoundCues* cues = nullptr;
    engine::AudioSource* voice = nullptr;

    CuesFixture() {
        engine::GameObject& object = engine::GameObject::Create("Effects");
        cues = &object.AddComponent<SoundCues>();
        voice = &engine::GameObject::Create("Voice").AddComponent<engine::AudioSource>();
        // The only voice, so whether it is playing tells whether any cue has sounded.
        cues->Voices.push_back(*voice);
    }
};

class SoundCuesTest : public ::testing::Test {
protected:
    void SetUp() override { PendingClip::sliceMilliseconds = 0.0; }  // one piece a poll
    void TearDown() override { PendingClip::sliceMilliseconds = budget_; }

private:
    // Read when the fixture is constructed, before SetUp overwrites the class-wide value, so
    // TearDown can put the former slice back for other tests.
    double budget_ = PendingClip::sliceMilliseconds;
};

}  // namespace

TEST_F(SoundCuesTest, ACueAskedForBeforeItsClipIsMadePlaysNothingAndLaterPlays) {
    CuesFixture scene;
    GatedClip button;
    scene.cues->PendingClips["button"] = button.pending;
    scene.harness.Step();

    SoundCues::Play("button");
    // LastCue takes the name even though nothing sounds, so it tells what was asked for, not what
    // was heard.
    EXPECT_EQ(SoundCues::LastCue, "button");
    EXPECT_FALSE(scene.voice->isPlaying()) << "not made yet: dropped, not kept for later";
    *button.ready = true;
    scene.harness.Step();
    EXPECT_FALSE(scene.voice->isPlaying()) << "a cue dropped earlier does not sound late";

    SoundCues::Play("button");
    EXPECT_TRUE(scene.voice->isPlaying());
    EXPECT_EQ(scene.voice->clip, scene.cues->Clips.at("button"));
    EXPECT_TRUE(scene.cues->PendingClips.empty());
}

TEST_F(SoundCuesTest, MadeInSlicesOneUnfinishedClipIsWorkedOnAFrame) {
    CuesFixture scene;
    scene.harness.Step();  // the first frame shown: no clip is worked on before it
    GatedClip first, second;
    scene.cues->PendingClips["a"] = first.pending;
    scene.cues->PendingClips["b"] = second.pending;
    scene.harness.Step(3);
    EXPECT_EQ(*first.pieces, 3);
    EXPECT_EQ(*second.pieces, 0) << "the first clip keeps the frame's slice until it is made";

    *first.ready = *second.ready = true;
    // Both gates are open, yet "a" alone is finished in this frame: with a slice of zero one piece
    // uses it up, and "b" has to wait for the next.
    scene.harness.Step();
    EXPECT_EQ(scene.cues->Clips.count("a"), 1u);
    EXPECT_EQ(scene.cues->Clips.count("b"), 0u);
    scene.harness.Step();
    EXPECT_EQ(scene.cues->Clips.count("b"), 1u);
}
