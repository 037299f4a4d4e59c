/*
 * Mixes the playing sounds into one stream of 16-bit samples. A voice enters with its sound, or
 * with an empty one that supply replaces once the real one is decoded, and later calls find it by
 * id; an id that is gone is ignored. Each mix adds up the voices that are neither paused nor
 * awaited, then drops those that are over. The audio callback and the game share the voices, so
 * m_mutex guards them; find and the Voice methods take no lock and rely on their caller's.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <limits>

namespace engine {

void Mixer::start(Id id, std::shared_ptr<const Sound> sound, bool loop, float volume)
{
    add({.id = id, .sound = std::move(sound), .loop = loop, .volume = volume});
}

void Mixer::startAwaited(Id id, std::string file, bool loop, float volume)
{
    auto silence = std::make_shared<Sound>(Sound{std::move(file), {}});
    add({.id = id, .sound = std::move(silence), .loop = loop, .volume = volume, .awaited = true});
}

void Mixer::supply(Id id, std::shared_ptr<const Sound> sound)
{
    const std::scoped_lock lock(m_mutex);
    Voice* voice = find(id);
    if (!voice)
        return;
    voice->awaited = false;
    if (sound)
        voice->sound = std::move(sound);
    // While the samples were empty, moveTo could not wrap a looping voice's position. It does so
    // now: 25 in a sound of 10 samples becomes 5.
    voice->moveTo(voice->position);
}

void Mixer::add(Voice voice)
{
    const std::scoped_lock lock(m_mutex);
    if (m_voices.size() >= MAX_VOICES) {
        // The first voice that does not loop is the oldest such one, and it makes room; when all
        // of them loop, the new voice is dropped.
        const auto oldest = std::ranges::find(m_voices, false, &Voice::loop);
        if (oldest == m_voices.end())
            return;
        m_voices.erase(oldest);
    }
    voice.volume = std::clamp(voice.volume, 0.f, 1.f);
    m_voices.push_back(std::move(voice));
}

void Mixer::stop(Id id)
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_voices, [id](const Voice& voice) { return voice.id == id; });
}

void Mixer::setVolume(Id id, float volume)
{
    const std::scoped_lock lock(m_mutex);
    if (Voice* voice = find(id))
        voice->volume = std::clamp(volume, 0.f, 1.f);
}

void Mixer::seek(Id id, float seconds)
{
    const std::scoped_lock lock(m_mutex);
    Voice* voice = find(id);
    if (!voice || voice->isOver())
        return;
    // Cut to a whole frame before the factor CHANNELS, so that the position stays on a frame's
    // first channel.
    voice->moveTo(static_cast<std::size_t>(std::max(seconds, 0.f) * SAMPLE_RATE) * CHANNELS);
}

void Mixer::setAllPaused(bool paused)
{
    const std::scoped_lock lock(m_mutex);
    for (Voice& voice : m_voices)
        voice.paused = paused;
}

std::vector<std::string> Mixer::getPlayingFiles() const
{
    const std::scoped_lock lock(m_mutex);
    std::vector<std::string> files;
    for (const Voice& voice : m_voices) {
        if (!voice.paused && !voice.isOver())
            files.push_back(voice.sound->file);
    }
    return files;
}

void Mixer::mix(std::span<std::int16_t> output)
{
    const std::scoped_lock lock(m_mutex);
    // Summed as floats and clamped only at the end: 30000 + 10000 stays 40000 here and leaves as
    // 32767.
    m_sum.assign(output.size(), 0.f);
    for (Voice& voice : m_voices) {
        if (!voice.paused && !voice.awaited)
            voice.addTo(m_sum);
    }
    std::erase_if(m_voices, [](const Voice& voice) { return voice.isOver(); });

    using Limits = std::numeric_limits<std::int16_t>;
    std::ranges::transform(m_sum, output.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp<float>(sample, Limits::min(), Limits::max()));
    });
}

void Mixer::Voice::moveTo(std::size_t sample)
{
    position = loop && !sound->samples.empty() ? sample % sound->samples.size() : sample;
}

void Mixer::Voice::addTo(std::span<float> sum)
{
    for (float& sample : sum) {
        if (isOver())
            return;
        sample += volume * static_cast<float>(sound->samples[position++]);
        // Wrapped at once, so that a loop goes on within the same buffer without a gap.
        if (loop && isOver())
            position = 0;
    }
}

Mixer::Voice* Mixer::find(Id id)
{
    const auto found = std::ranges::find(m_voices, id, &Voice::id);
    return found == m_voices.end() ? nullptr : &*found;
}

} // namespace engine
