#pragma once

#include "engine/scene/Node.h"
#include "utils/IUpdatable.h"

#include <optional>

namespace engine {
class Sprite;
}

/// The round button that switches the music or the sound effects. Its owner updates it.
class AudioButton : public engine::Node, public IUpdatable {
public:
    /// Shows the state of the switch.
    void update(float dt) override;

protected:
    enum class Kind { Music, Sound };

    explicit AudioButton(Kind kind);

private:
    [[nodiscard]] bool isOn() const;
    void showState();
    bool onTouchBegan(const engine::Touch& touch);
    void toggle();

    Kind m_kind;
    engine::Sprite* m_sprite;
    std::optional<bool> m_shownOn;
};

class MusicButton : public AudioButton {
public:
    [[nodiscard]] static MusicButton* create() { return engine::make<MusicButton>(); }
    MusicButton() : AudioButton(Kind::Music) {}
};

class SoundButton : public AudioButton {
public:
    [[nodiscard]] static SoundButton* create() { return engine::make<SoundButton>(); }
    SoundButton() : AudioButton(Kind::Sound) {}
};
