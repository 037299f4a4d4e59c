// Holds the baked sounds to their levels and their timing, as the engine decodes them.

#include "engine/audio/Audio.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <span>

using engine::Mixer;

namespace {

using Samples = std::span<const std::int16_t>;

// The magnitude of the lowest 16-bit sample, which makes 0 dB the loudest possible level.
constexpr double FULL_SCALE = 32768;

std::size_t samplesIn(double seconds)
{
    // The cast comes before the multiplication, so the result is a whole number of frames and no
    // cut falls between the channels of one.
    return static_cast<std::size_t>(seconds * Mixer::SAMPLE_RATE) * Mixer::CHANNELS;
}

double peakDecibels(Samples samples)
{
    // The signs promote both values to int. That gives std::max one type and lets -32768 be
    // negated without overflow. The span must not be empty.
    const auto [low, high] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max(-low, +high) / FULL_SCALE);
}

double meanDecibels(Samples samples)
{
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    // Mean square against full scale, hence 10 and not 20 before the logarithm, and two divisions.
    // A steady 3277 gives about -20 dB.
    return 10 * std::log10(energy / static_cast<double>(samples.size()) / FULL_SCALE / FULL_SCALE);
}

/// The level of each stretch of that many seconds.
std::vector<double> levels(Samples samples, double seconds)
{
    // A sound shorter than the stretch is measured whole, so there is still one level.
    const std::size_t span = std::min(samplesIn(seconds), samples.size());
    std::vector<double> result;
    // Stretches overlap by half, so a loud spot on a border is not split between two. One second
    // in stretches of 0.15 gives 12 levels, starting at 0, 0.075 and so on up to 0.825.
    for (std::size_t start = 0; start + span <= samples.size(); start += span / 2)
        result.push_back(meanDecibels(samples.subspan(start, span)));
    return result;
}

std::vector<std::string> effectFiles()
{
    std::vector<std::string> files{"button_press.mp3", "stone_appear.mp3", "stone_break.mp3", "stone_fall.mp3",
                                   "stone_head_hit.mp3"};
    for (const std::string name :
         {"tap_sound", "character_hit", "sheep_hit", "dark_sheep_hit", "cat_hit", "pig_hit", "bear_hit", "moose_hit"}) {
        for (const char* ending : {"1.mp3", "2.mp3", "3.mp3"})
            files.push_back(name + ending);
    }
    return files;
}

class BakedSoundsTest : public QuickGameFixture {
protected:
    void SetUp() override { launch(); }
};

TEST_F(BakedSoundsTest, EffectsStartAtOnceAndAreAboutEquallyLoud)
{
    for (const std::string& file : effectFiles()) {
        SCOPED_TRACE(file);
        const auto sound = engine::audio().decode(file);
        // The samples below are a view into this sound, which must stay alive as long as they are
        // used.
        ASSERT_TRUE(sound);
        const Samples samples = sound->samples;
        EXPECT_LT(peakDecibels(samples), -3);
        EXPECT_GT(peakDecibels(samples.first(samplesIn(0.008))), -40);
        EXPECT_LT(peakDecibels(samples.last(samplesIn(0.001))), -45) << "It ends in a click";
        // The loudest stretch is compared, not the mean, so a long quiet tail does not make an
        // effect count as soft.
        EXPECT_NEAR(std::ranges::max(levels(samples, 0.15)), -20, 4);
    }
}

TEST_F(BakedSoundsTest, TunesAreEquallyLoudAndLoopOnTheBeatWithoutAGap)
{
    struct Tune {
        const char* file;
        double beats;
        double beatsPerMinute;
    };
    for (const Tune& tune : {Tune{"egypt_music.mp3", 128, 126}, Tune{"winter_music.mp3", 144, 180},
                             Tune{"forest_music.mp3", 128, 132}, Tune{"usual_music.mp3", 128, 136}}) {
        SCOPED_TRACE(tune.file);
        const auto sound = engine::audio().decode(tune.file);
        ASSERT_TRUE(sound);
        const Samples samples = sound->samples;
        // An encoder's delay or padding left in would add 25 ms or more.
        const double seconds = static_cast<double>(samples.size()) / static_cast<double>(samplesIn(1));
        // Whole beats keep the loop in time: 144 beats at 180 a minute last 48 seconds.
        EXPECT_NEAR(seconds, tune.beats * 60 / tune.beatsPerMinute, 0.001);
        EXPECT_LT(peakDecibels(samples), -3);
        EXPECT_NEAR(meanDecibels(samples), -22, 1.5);

        Mixer mixer;
        mixer.start(0, sound, true, 1);
        // Starting 50 ms before the end and mixing 100 ms puts the seam in the middle of the
        // buffer.
        mixer.seek(0, static_cast<float>(seconds - 0.05));
        std::vector<std::int16_t> seam(samplesIn(0.1));
        mixer.mix(seam);
        // Stretches of 2 ms are short enough for a brief gap to show up as a quiet one.
        EXPECT_GT(std::ranges::min(levels(seam, 0.002)), -45);
    }
}

} // namespace
