/*
 * Tests sound in two layers. The Mixer tests feed short lists of samples in and compare the mixed
 * output number by number, without a device or a thread. The Audio tests encode a real MP3 with
 * the lame command and play it through SDL, whose driver is picked by an environment variable that
 * is read when an Audio is made. Decoding may go on in the background, so those tests wait for the
 * list of playing files to change.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstring>
#include <numbers>
#include <numeric>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Samples = std::vector<std::int16_t>;

namespace {

std::shared_ptr<const Sound> soundOf(Samples samples, std::string file = "sound")
{
    return std::make_shared<Sound>(Sound{std::move(file), std::move(samples)});
}

Samples next(Mixer& mixer, std::size_t count)
{
    // Filled with -1, so that silence counts only if the mixer really wrote its zeros.
    Samples output(count, -1);
    mixer.mix(output);
    return output;
}

TEST(MixerTest, SoundsOverlapLoopWithoutAGapAndSaturate)
{
    Mixer mixer;
    // The first sample is 100 * 0.5 + 1 = 51. The third would be 150 + 32767 and stays at 32767.
    // The fifth is 50 + 5 = 55, since the loop has begun again without a gap. The empty looping
    // sound must neither add anything nor hang the mixer.
    mixer.start(0, soundOf({100, 200, 300, 400}), true, 0.5f);
    mixer.start(1, soundOf({1, 2, 32767, 4, 5, 6}), false, 1.f);
    mixer.start(2, soundOf({}), true, 1.f);
    EXPECT_THAT(next(mixer, 8), ElementsAre(51, 102, 32767, 204, 55, 106, 150, 200));

    mixer.stop(1); // Already over.
    mixer.setVolume(0, 1.f);
    EXPECT_THAT(next(mixer, 2), ElementsAre(100, 200));
    mixer.stop(0);
    EXPECT_THAT(next(mixer, 2), ElementsAre(0, 0));
}

TEST(MixerTest, APauseHoldsOnlyWhatWasPlaying)
{
    Mixer mixer;
    mixer.start(0, soundOf({1, 2, 3, 4}), false, 1.f);
    next(mixer, 2);
    // Only sound 0 is held, after its first two samples. Sound 1 starts during the pause and is
    // heard at once, and sound 0 goes on with 3 and 4 afterwards.
    mixer.setAllPaused(true);
    mixer.start(1, soundOf({10, 20}), false, 1.f);
    EXPECT_THAT(next(mixer, 4), ElementsAre(10, 20, 0, 0));
    mixer.setAllPaused(false);
    EXPECT_THAT(next(mixer, 4), ElementsAre(3, 4, 0, 0));
}

TEST(MixerTest, SeekingJumpsWithinASoundAndEndsItBeyondItsEnd)
{
    Samples ramp(Mixer::SAMPLE_RATE / 4 * Mixer::CHANNELS);
    // Each sample holds its own index, so the output tells where a seek landed. At 44100 frames of
    // two samples, 0.125 seconds is frame 5512.5, cut to 5512, which begins at sample 11024.
    std::iota(ramp.begin(), ramp.end(), 0);
    Mixer mixer;
    mixer.start(0, soundOf(ramp), false, 1.f);

    mixer.seek(0, 0.125f);
    EXPECT_THAT(next(mixer, 2), ElementsAre(11024, 11025));
    // The sound lasts a quarter of a second, so this lies beyond its end and finishes it.
    mixer.seek(0, 0.35f);
    EXPECT_THAT(next(mixer, 2), ElementsAre(0, 0));
    EXPECT_THAT(mixer.getPlayingFiles(), IsEmpty());
}

TEST(MixerTest, AnAwaitedSoundStartsWhenItArrivesUnlessItWasStopped)
{
    Mixer mixer;
    for (const int id : {0, 1, 2})
        mixer.startAwaited(id, "music", true, 1.f);
    EXPECT_THAT(next(mixer, 2), ElementsAre(0, 0));
    // A sound that is still awaited is silent but already counts as playing.
    EXPECT_EQ(mixer.getPlayingFiles().size(), 3);

    mixer.stop(1);
    // Only sound 0 may be heard: 1 was stopped before its samples came, which must not revive it,
    // and 2 gets none and is given up.
    mixer.supply(0, soundOf({1, 2}, "music"));
    mixer.supply(1, soundOf({10, 20}));
    mixer.supply(2, nullptr);
    EXPECT_THAT(next(mixer, 4), ElementsAre(1, 2, 1, 2));
    EXPECT_THAT(mixer.getPlayingFiles(), ElementsAre("music"));
}

TEST(MixerTest, AFloodOfEffectsNeverPushesTheMusicOut)
{
    Mixer mixer;
    mixer.start(0, soundOf({1, 1}, "music"), true, 1.f);
    // Far more effects than there are voices. The looping music keeps its place and the newest
    // effect still gets one, so it is older effects that have to give way.
    for (int id = 1; id <= 100; ++id)
        mixer.start(id, soundOf({1, 1}, std::to_string(id)), false, 1.f);

    const std::vector<std::string> playing = mixer.getPlayingFiles();
    ASSERT_EQ(playing.size(), Mixer::MAX_VOICES);
    EXPECT_EQ(playing.front(), "music");
    EXPECT_EQ(playing.back(), "100");
}

/// With a real MP3 file: a fifth of a second of a tone.
class AudioTest : public testing::Test {
protected:
    static constexpr double AMPLITUDE = 16000;

    void SetUp() override
    {
        // One channel with a fifth of a second of samples; the sine repeats every 100 of them.
        Samples tone(Mixer::SAMPLE_RATE / 5);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = static_cast<std::int16_t>(AMPLITUDE * std::sin(static_cast<double>(i) * std::numbers::pi / 50));
        ASSERT_TRUE(
            writeFileAtomically(path("tone.raw"), {reinterpret_cast<const char*>(tone.data()), tone.size() * 2}));
        // Needs the lame command on the machine; without it the setup fails here.
        ASSERT_EQ(
            std::system(
                ("lame --quiet -r -m m '" + path("tone.raw") + "' '" + path("tone.mp3") + "' 2>/dev/null").c_str()),
            0);
        setDiagnostics({.onMissingAsset = [this](auto, auto name) { missing.emplace_back(name); }});
    }

    void TearDown() override
    {
        setDiagnostics({});
        // Some tests choose another driver for the whole process, so the silent one is put back
        // for those that follow.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    std::string path(const std::string& name) const { return folder.path() / name; }

    // Declared before files, which is built from its path.
    TemporaryFolder folder;
    Files files{folder.path(), folder.path()};
    std::vector<std::string> missing;
};

TEST_F(AudioTest, MusicIsDecodedInTheBackgroundAndThenPlays)
{
    std::string music;
    // An MP3 can be lengthened by appending it to itself. The broken file is given the same size,
    // so that it too is taken on first and found out only later.
    while (music.size() < 300'000)
        music += readFile(path("tone.mp3")).value();
    ASSERT_TRUE(writeFileAtomically(path("music.mp3"), music));
    ASSERT_TRUE(writeFileAtomically(path("broken.mp3"), std::string(music.size(), 'x')));

    Audio audio(files);
    audio.play("music.mp3", true);
    audio.play("broken.mp3", true);
    // Waits up to 30 seconds for the broken file to drop out of the list.
    for (int wait = 0; wait < 3000 && audio.getPlayingFiles().size() > 1; ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_THAT(audio.getPlayingFiles(), ElementsAre("music.mp3"));
    audio.play("music.mp3"); // Closing has to wait for this one.
}

TEST_F(AudioTest, AnEffectNeedNotWaitForATuneToBeDecoded)
{
    // Nearly five minutes of sound, which take a fifth of a second or more to decode.
    std::string tune;
    while (tune.size() < 3'000'000)
        tune += readFile(path("tone.mp3")).value();
    ASSERT_TRUE(writeFileAtomically(path("tune.mp3"), tune));

    // The outcome hangs on timing, so it is tried more than once.
    for (int round = 0; round < 3; ++round) {
        Audio audio(files);
        // Heard from beyond its end, the tune stops counting as playing the moment it has been decoded.
        audio.seek(audio.play("tune.mp3"), 1e6f);
        // Lets the decoding of the tune get under way. If playing the effect then waited for it,
        // the tune would be over by the check below and missing from the list.
        std::this_thread::sleep_for(20ms);
        ASSERT_NE(audio.play("tone.mp3"), Audio::NO_SOUND);
        EXPECT_THAT(audio.getPlayingFiles(), ElementsAre("tune.mp3", "tone.mp3")) << "in round " << round;
    }
}

TEST_F(AudioTest, AnMp3ReachesTheDeviceAtItsVolume)
{
    // SDL's disk driver writes to a file what a device would have played. Both variables must be
    // set before the Audio is made.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path("heard.raw").c_str(), 1);
    {
        // The inner block closes the Audio, and with it the file, before the file is read.
        Audio audio(files);
        ASSERT_NE(audio.play("tone.mp3", false, 0.5f), Audio::NO_SOUND);
        for (int wait = 0; wait < 3000 && !audio.getPlayingFiles().empty(); ++wait)
            std::this_thread::sleep_for(10ms);
    }

    const std::string bytes = readFile(path("heard.raw")).value();
    Samples heard(bytes.size() / 2);
    std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
    // At half volume the peak should be near 8000. The margin of 800 leaves room for what MP3
    // encoding changes.
    EXPECT_NEAR(std::ranges::max(heard), AMPLITUDE / 2, AMPLITUDE / 20);
}

TEST_F(AudioTest, AMissingOrBrokenFileIsReported)
{
    ASSERT_TRUE(writeFileAtomically(path("broken.mp3"), "not a sound"));
    Audio audio(files);
    EXPECT_EQ(audio.play("absent.mp3"), Audio::NO_SOUND);
    // So short a broken file is found out within play itself, which can therefore answer NO_SOUND.
    EXPECT_EQ(audio.play("broken.mp3"), Audio::NO_SOUND);
    EXPECT_THAT(missing, ElementsAre("absent.mp3", "broken.mp3"));
}

TEST_F(AudioTest, WithoutADeviceEverythingSucceedsSilently)
{
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    Audio audio(files);
    // Callers still get distinct ids and may seek with them, but nothing is listed as playing and
    // no file is reported as missing.
    const Audio::Id id = audio.play("tone.mp3", true);
    EXPECT_NE(id, Audio::NO_SOUND);
    EXPECT_NE(audio.play("tone.mp3"), id);
    audio.seek(id, 0.1f);
    EXPECT_THAT(audio.getPlayingFiles(), IsEmpty());
    EXPECT_THAT(missing, IsEmpty());
}

} // namespace
