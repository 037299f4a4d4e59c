#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include <string_view>

/// An icon and a label side by side, such as a price, aligned as one around the node's position.
class AlignedIconText : public engine::Node {
public:
    [[nodiscard]] static AlignedIconText* create(engine::Node* icon, engine::Label* label, engine::TextAlign alignment)
    {
        return engine::make<AlignedIconText>(icon, label, alignment);
    }

    AlignedIconText(engine::Node* icon, engine::Label* label, engine::TextAlign alignment);

    void setText(std::string_view text);
    /// The gap between the two; 1 at first.
    void setSpacing(float spacing);
    /// Whether the icon is on the left, as it is at first.
    void setIconFirst(bool iconFirst);

    [[nodiscard]] engine::Node* getIcon() const { return m_icon; }
    [[nodiscard]] engine::Label* getLabel() const { return m_label; }

private:
    void arrange();

    engine::Node* m_inner;
    engine::Node* m_icon;
    engine::Label* m_label;
    engine::TextAlign m_alignment;
    float m_spacing = 1.f;
    bool m_iconFirst = true;
};
