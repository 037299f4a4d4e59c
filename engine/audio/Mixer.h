#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A decoded sound in the mixer's format: left and right samples in turn.
struct Sound {
    std::string file;
    std::vector<std::int16_t> samples;
};

/// Adds up the sounds that are playing. The sound device's thread calls mix() while the main thread calls the rest.
class Mixer {
public:
    using Id = int;

    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;
    /// Beyond this many, a new sound takes the place of the oldest that does not loop.
    static constexpr std::size_t MAX_VOICES = 32;

    void start(Id id, std::shared_ptr<const Sound> sound, bool loop, float volume);
    /// Starts a sound that is still being decoded. It counts as playing, and is heard once supply() has brought it.
    void startAwaited(Id id, std::string file, bool loop, float volume);
    /// A null sound ends the wait in silence.
    void supply(Id id, std::shared_ptr<const Sound> sound);
    void stop(Id id);
    void setVolume(Id id, float volume);
    void seek(Id id, float seconds);
    /// Applies to the sounds started so far.
    void setAllPaused(bool paused);
    /// The files of the sounds that are audible now, oldest first.
    [[nodiscard]] std::vector<std::string> getPlayingFiles() const;

    /// Fills the buffer with what comes next.
    void mix(std::span<std::int16_t> output);

private:
    struct Voice {
        Id id;
        std::shared_ptr<const Sound> sound;
        bool loop;
        float volume;
        std::size_t position = 0;
        bool paused = false;
        bool awaited = false;

        [[nodiscard]] bool isOver() const { return !awaited && position >= sound->samples.size(); }
        void moveTo(std::size_t sample);
        void addTo(std::span<float> sum);
    };

    void add(Voice voice);
    [[nodiscard]] Voice* find(Id id);

    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::vector<float> m_sum;
};

} // namespace engine
