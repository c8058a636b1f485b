/*
 * Judges the composed music by its raw samples. One test walks the finished clip as interleaved
 * stereo and measures its peak, its loudness and its largest jump between neighbouring frames,
 * then holds the jump from the last frame back to the first against that. The other composes the
 * clip again through a PendingClip, on a worker and in slices, and demands the very same samples.
 * That test changes a class-wide time budget and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "engine/audio/AudioMixer.h"
#include "scenes/music/MusicComposer.h"

using namespace starhop;

TEST(MusicComposer, ComposesALongQuietSeamlessLoop) {
    const auto clip = ComposeVoyageMusic();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, engine::AudioMixer::kSampleRate);
    ASSERT_EQ(clip->samples.size() % 2, 0u);
    EXPECT_GE(clip->length(), 60.0f);

    const std::size_t frames = clip->frames();
    double peak = 0.0, energy = 0.0, largestStep[2] = {0.0, 0.0};
    for (std::size_t f = 0; f < frames; ++f)
        for (int channel = 0; channel < 2; ++channel) {
            // The two channels alternate: frame 3 has its samples at indices 6 and 7.
            const float sample = clip->samples[2 * f + channel];
            ASSERT_TRUE(std::isfinite(sample)) << "frame " << f;
            peak = std::max(peak, static_cast<double>(std::fabs(sample)));
            energy += sample * sample;
            // Frame 0 has no frame before it; its step from the last frame is the seam, measured
            // after the loop.
            if (f > 0)
                largestStep[channel] =
                    std::max(largestStep[channel],
                             static_cast<double>(std::fabs(sample - clip->samples[2 * (f - 1) + channel])));
        }
    EXPECT_LE(peak, 1.0);
    // The root mean square over both channels, hence twice the frames in the divisor.
    EXPECT_GT(std::sqrt(energy / (2.0 * frames)), 0.02) << "the music is nearly silent";

    // Around the loop's seam the wave moves no more than it does anywhere inside.
    for (int channel = 0; channel < 2; ++channel) {
        const double seam = std::fabs(clip->samples[channel] - clip->samples[2 * (frames - 1) + channel]);
        EXPECT_LE(seam, largestStep[channel]) << "channel " << channel;
        EXPECT_LT(seam, 0.02) << "channel " << channel;
    }
}

TEST(MusicComposer, SameClipEveryTimeHoweverTheWorkIsSpread) {
    const auto atOnce = ComposeVoyageMusic();
    EXPECT_EQ(atOnce->samples, ComposeVoyageMusic()->samples);

    const double budget = engine::PendingClip::sliceMilliseconds;
    engine::PendingClip::sliceMilliseconds = 0.0;  // a piece a poll, as thinly as it can be spread
    for (engine::PendingClip::Where where :
         {engine::PendingClip::Where::OnAWorker, engine::PendingClip::Where::InSlicesOfPolls}) {
        // Declared before the pending clip because the lambda keeps a reference to it, so it must
        // be destroyed after it.
        MusicComposition composition;
        engine::PendingClip pending([&composition] { return composition.Step(); }, where);
        std::shared_ptr<const engine::AudioClip> clip;
        int polls = 0;
        while (!(clip = pending.Poll())) ++polls;
        EXPECT_EQ(clip->samples, atOnce->samples);
        // Only here does the count say how finely the work was cut; on a worker it depends on how
        // fast the threads run.
        if (where == engine::PendingClip::Where::InSlicesOfPolls) {
            EXPECT_GT(polls, 100) << "the work comes in pieces";
        }
    }
    engine::PendingClip::sliceMilliseconds = budget;
}
