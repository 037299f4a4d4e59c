#pragma once

#include "engine/audio/Mixer.h"

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files;

/// Plays MP3 music and overlapping effects. With no sound device everything succeeds silently.
class Audio {
public:
    /// Names one playing of a sound. Ids are never reused, so a finished one is simply ignored.
    using Id = Mixer::Id;
    static constexpr Id NO_SOUND = -1;

    explicit Audio(const Files& files);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// A missing or unreadable file is reported and gives NO_SOUND. Music is decoded in the background, so that no
    /// frame waits for it: it is heard a moment later, and if it proves unreadable that is only logged.
    Id play(std::string_view file, bool loop = false, float volume = 1);
    void stop(Id id) { m_mixer.stop(id); }
    void setVolume(Id id, float volume) { m_mixer.setVolume(id, volume); }
    void seek(Id id, float seconds) { m_mixer.seek(id, seconds); }
    /// Holds the sounds that are playing; those started afterwards play as usual.
    void pauseAll() { m_mixer.setAllPaused(true); }
    void resumeAll() { m_mixer.setAllPaused(false); }

    /// The files that are audible now, oldest first.
    [[nodiscard]] std::vector<std::string> getPlayingFiles() const { return m_mixer.getPlayingFiles(); }

    /// The samples that playing the file would give, or null if it is missing or unreadable.
    [[nodiscard]] std::shared_ptr<const Sound> decode(std::string_view file) const;

private:
    [[nodiscard]] bool isMusic(std::string_view file) const;
    void startMusic(Id id, std::string_view file, bool loop, float volume);
    [[nodiscard]] std::shared_ptr<const Sound> getEffect(std::string_view file);

    const Files& m_files;
    Mixer m_mixer;
    std::map<std::string, std::shared_ptr<const Sound>, std::less<>> m_effects;
    std::future<void> m_decodingMusic;
    Id m_nextId = 0;
    bool m_hasDevice = false;
};

} // namespace engine
