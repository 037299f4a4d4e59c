#pragma once

#include "display/gui/potions/PotionType.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {
class RichText;
}

/// The bubble that says what a kind of potion does.
class PotionInfoBubble final : public engine::Node {
public:
    PotionInfoBubble(PotionType type, std::string_view title);

    /// Words the description with the present configuration.
    void refresh();

private:
    PotionType m_type;
    engine::RichText* m_text;
};
