#pragma once

#include "display/gui/popups/AcknowledgePopup.h"

namespace engine {
class Label;
}

/// Tells the player of a reward that has been granted.
class AwardMenu final : public AcknowledgePopup {
public:
    AwardMenu();

    /// The amount is kept but not shown: the picture stands for it.
    void initWithData(int amount, const std::string& text);
    [[nodiscard]] int getAmount() const { return m_amount; }
    void onBackPress(engine::Key key) override;

private:
    int m_amount = 0;
    engine::Label* m_message = nullptr;
};
