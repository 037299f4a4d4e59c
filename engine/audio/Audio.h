#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Files;

/// Plays MP3 music and overlapping effects. With no sound device everything succeeds silently.
class Audio {
public:
    /// Names one playing of a sound. Ids are never reused, so a finished one is simply ignored.
    using Id = int;
    static constexpr Id NO_SOUND = -1;

    explicit Audio(const Files& files);
    ~Audio();

    /// A missing file is reported and gives NO_SOUND.
    Id play(std::string_view file, bool loop = false, float volume = 1);
    void stop(Id id);
    void setVolume(Id id, float volume);
    void seek(Id id, float seconds);
    void pauseAll();
    void resumeAll();

private:
    struct Mixer;
    std::unique_ptr<Mixer> m_mixer;
};

} // namespace engine
