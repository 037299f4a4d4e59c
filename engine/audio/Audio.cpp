#include "engine/audio/Audio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

namespace engine {

namespace {

/// About 12 ms: an effect is heard in the frame that starts it.
constexpr int BUFFER_FRAMES = 512;
/// About ten seconds. Anything larger is music, and is kept in memory only while it plays.
constexpr std::uintmax_t LARGEST_EFFECT_BYTES = 200'000;

/// SDL_mixer sets its decoders up on first use, and SDL its format converters, each without a lock. Done here, before
/// any decoding, it leaves a tune and an effect free to be decoded on two threads at once.
void prepareDecoders()
{
    Mix_Init(MIX_INIT_MP3);
    SDL_AudioCVT conversion;
    SDL_BuildAudioCVT(&conversion, AUDIO_F32SYS, Mixer::CHANNELS, Mixer::SAMPLE_RATE, AUDIO_S16SYS, Mixer::CHANNELS,
                      Mixer::SAMPLE_RATE);
}

bool openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    prepareDecoders();
    // No changes allowed: SDL converts to whatever the device wants.
    if (Mix_OpenAudioDevice(Mixer::SAMPLE_RATE, AUDIO_S16SYS, Mixer::CHANNELS, BUFFER_FRAMES, nullptr, 0) == 0)
        return true;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void fillBuffer(void* mixer, Uint8* bytes, int length)
{
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)});
}

std::shared_ptr<const Sound> decodePath(std::string_view file, const std::string& path)
{
    // Opened here, because SDL_mixer forgets to close a file that it cannot read.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV_RW(stream.get(), 0), Mix_FreeChunk);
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
    if (m_decodingMusic.valid())
        m_decodingMusic.wait();
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Id Audio::play(std::string_view file, bool loop, float volume)
{
    if (!m_hasDevice && m_files.exists(file))
        return m_nextId++;

    if (isMusic(file)) {
        startMusic(m_nextId, file, loop, volume);
    } else if (std::shared_ptr<const Sound> sound = getEffect(file)) {
        m_mixer.start(m_nextId, std::move(sound), loop, volume);
    } else {
        reportMissingAsset("sound", file);
        return NO_SOUND;
    }
    return m_nextId++;
}

std::shared_ptr<const Sound> Audio::decode(std::string_view file) const
{
    const std::optional<std::string> path = m_files.find(file);
    return path ? decodePath(file, *path) : nullptr;
}

bool Audio::isMusic(std::string_view file) const
{
    if (m_effects.contains(file))
        return false;
    const std::optional<std::string> path = m_files.find(file);
    std::error_code error;
    return path && std::filesystem::file_size(*path, error) > LARGEST_EFFECT_BYTES && !error;
}

void Audio::startMusic(Id id, std::string_view file, bool loop, float volume)
{
    m_mixer.startAwaited(id, std::string(file), loop, volume);
    // Each job holds the one before it, so that starting one never waits and waiting for the last waits for all.
    m_decodingMusic =
        std::async(std::launch::async, [this, id, name = std::string(file), path = m_files.find(file).value_or(""),
                                        earlier = std::move(m_decodingMusic)]() mutable {
            earlier = {};
            std::shared_ptr<const Sound> sound = decodePath(name, path);
            if (!sound)
                log("cannot decode %s: %s", name.c_str(), SDL_GetError());
            m_mixer.supply(id, std::move(sound));
            SDL_TLSCleanup(); // SDL keeps an error text for each thread, and frees it only for threads of its own.
        });
}

std::shared_ptr<const Sound> Audio::getEffect(std::string_view file)
{
    if (const auto cached = m_effects.find(file); cached != m_effects.end())
        return cached->second;

    std::shared_ptr<const Sound> sound = decode(file);
    if (sound)
        m_effects.emplace(file, sound);
    return sound;
}

} // namespace engine
