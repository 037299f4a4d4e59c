#pragma once

#include "display/gui/chest/ChestTypes.h"
#include "engine/scene/Node.h"
#include "utils/IUpdatable.h"

namespace engine {
class Sprite;
}
class TintSprite;

/// One eighth of the wheel of fortune and the chest on it. It turns with the wheel while its chest stays upright.
class WheelSector final : public engine::Node, public IUpdatable {
public:
    static WheelSector* create(int index);
    explicit WheelSector(int index);

    void update(float dt) override;

    /// Unless instant, the old chest flares up and the new one fades out of the flash.
    void setPrize(ChestType prize, bool instant);
    /// Does nothing: the wheel deals all its prizes together.
    void setRandomPrize() {}
    void scaleBack();
    void stopChanging() { m_changing = false; }
    void win() const;

    [[nodiscard]] int getIndex() const { return m_index; }
    [[nodiscard]] ChestType getPrize() const { return m_prize; }
    [[nodiscard]] bool isChanging() const { return m_changing; }

private:
    void showPrize(ChestType prize);

    int m_index;
    ChestType m_prize = ChestType::Wooden;
    ChestType m_nextPrize = ChestType::Wooden;
    bool m_changing = false;
    float m_brightness = 0;
    float m_popScale = 1;

    engine::Node* m_content = nullptr;
    TintSprite* m_picture = nullptr;
    engine::Sprite* m_glow = nullptr;
};
