/*
 * Keeps two switches and one music track in step. setMusicEnabled() only changes a flag; update()
 * compares it with m_musicStarted and starts or stops the track, so it has to run regularly.
 * Effects must pass their switch and a time limit for their group before they play. The
 * constructor reads the saved switches, so SaveManager must exist first.
 */
#include "sound/SoundManager.h"

#include "AppScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "upgrade/SaveManager.h"

#include <array>

using namespace engine;

namespace {

// Indexed by seasonIndex(), so the order must match it.
constexpr std::array<const char*, SEASON_COUNT> MUSIC_FILES{"egypt_music.mp3", "winter_music.mp3", "forest_music.mp3",
                                                            "usual_music.mp3"};
constexpr float MUSIC_VOLUME = 0.7f;
constexpr float SECONDS_BETWEEN_CRIES = 0.2f;

const char* seasonMusic()
{
    return MUSIC_FILES[seasonIndex(AppScene::instance->getSeason())];
}

} // namespace

SoundManager::SoundManager()
{
    check(instance == nullptr);
    instance = this;
    load();
}

SoundManager::~SoundManager()
{
    instance = nullptr;
}

int SoundManager::playSound(const std::string& file)
{
    // With effects off the throttle is not consulted, and its times stay as they were.
    return m_soundEnabled && passesThrottle(file) ? audio().play(file) : NO_SOUND;
}

void SoundManager::playButtonPress()
{
    playSound("button_press.mp3");
}

bool SoundManager::passesThrottle(std::string_view file)
{
    for (ThrottleGroup& group : m_throttleGroups) {
        if (file.find(group.name) == std::string_view::npos)
            continue;
        const float now = AppScene::instance->getClock();
        // A refused sound does not renew the time: after one played at 5.0, one at 5.1 is refused
        // and one at 5.3 plays. The initial -1 lets a sound through at clock 0.
        if (now - group.lastPlayed < SECONDS_BETWEEN_CRIES)
            return false;
        group.lastPlayed = now;
        break;
    }
    return true;
}

void SoundManager::playMusic()
{
    stopMusic();
    engine::log("PLAY MUSIC %d", m_musicEnabled);
    if (!m_musicEnabled)
        return;
    m_musicId = audio().play(seasonMusic(), true, MUSIC_VOLUME);
    // Set whatever id came back; otherwise update() would start the track again each time.
    m_musicStarted = true;
}

void SoundManager::stopMusic()
{
    engine::log("STOP MUSIC");
    if (m_musicId >= 0)
        audio().stop(m_musicId);
    m_musicStarted = false;
    m_musicId = NO_SOUND;
}

void SoundManager::setBackgroundMusic()
{
    if (m_musicFile == seasonMusic())
        return;

    // Remembered even with music off, since playMusic() asks for the season's track itself when
    // the switch comes on.
    m_musicFile = seasonMusic();
    if (m_musicEnabled)
        playMusic();
    else
        stopMusic();
}

void SoundManager::update(float /*dt*/)
{
    if (m_musicStarted && !m_musicEnabled)
        stopMusic();
    else if (!m_musicStarted && m_musicEnabled)
        playMusic();
}

void SoundManager::pause()
{
    audio().pauseAll();
}

void SoundManager::unpause()
{
    audio().resumeAll();
}

void SoundManager::load()
{
    m_soundEnabled = SaveManager::instance->getInt("soundEnabledKey", 1) != 0;
    m_musicEnabled = SaveManager::instance->getInt("musicEnabledKey", 1) != 0;
}

void SoundManager::save() const
{
    SaveManager::instance->saveInt("soundEnabledKey", m_soundEnabled);
    SaveManager::instance->saveInt("musicEnabledKey", m_musicEnabled);
    SaveManager::instance->flush();
}
