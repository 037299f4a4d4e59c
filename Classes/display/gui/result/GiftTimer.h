#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// The countdown to the next free gift, where the gift's button stands once it is due.
class GiftTimer final : public engine::Node {
public:
    GiftTimer();

    void rise();
    void refresh(bool giftOffered);

private:
    engine::Label* m_countdown = nullptr;
    float m_y;
};
