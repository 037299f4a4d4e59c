#include "engine/audio/Audio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {

/// About 12 ms: an effect is heard in the frame that starts it.
constexpr int BUFFER_FRAMES = 512;
/// Anything longer is music, and is kept in memory only while it plays.
constexpr std::size_t LONGEST_CACHED_SAMPLES = 10UL * Mixer::SAMPLE_RATE * Mixer::CHANNELS;

bool openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // No changes allowed: SDL converts to whatever the device wants.
    if (Mix_OpenAudioDevice(Mixer::SAMPLE_RATE, AUDIO_S16SYS, Mixer::CHANNELS, BUFFER_FRAMES, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void fillBuffer(void* mixer, Uint8* bytes, int length)
{
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)});
}

std::shared_ptr<const Sound> decode(std::string_view file, const std::string& path)
{
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (!chunk)
        return nullptr;
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return std::make_shared<Sound>(Sound{std::string(file), {samples, samples + chunk->alen / sizeof(std::int16_t)}});
}

} // namespace

Audio::Audio(const Files& files) : m_files(files), m_hasDevice(openDevice())
{
    if (m_hasDevice)
        Mix_HookMusic(fillBuffer, &m_mixer);
    else
        log("no sound device: %s", SDL_GetError());
}

Audio::~Audio()
{
    if (!m_hasDevice)
        return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Id Audio::play(std::string_view file, bool loop, float volume)
{
    if (!m_hasDevice && m_files.exists(file))
        return m_nextId++;

    std::shared_ptr<const Sound> sound = load(file);
    if (!sound) {
        reportMissingAsset("sound", file);
        return NO_SOUND;
    }
    m_mixer.start(m_nextId, std::move(sound), loop, volume);
    return m_nextId++;
}

std::shared_ptr<const Sound> Audio::load(std::string_view file)
{
    if (const auto cached = m_effects.find(file); cached != m_effects.end())
        return cached->second;

    const std::optional<std::string> path = m_files.find(file);
    std::shared_ptr<const Sound> sound = path ? decode(file, *path) : nullptr;
    if (sound && sound->samples.size() <= LONGEST_CACHED_SAMPLES)
        m_effects.emplace(file, sound);
    return sound;
}

} // namespace engine
