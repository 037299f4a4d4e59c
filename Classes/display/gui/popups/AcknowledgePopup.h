#pragma once

#include "display/gui/popups/Popup.h"

/// A notice with a single OK button. It rests higher than a SlideInPopup, and can be sent away only once.
class AcknowledgePopup : public Popup {
public:
    void show() override;
    virtual void prepareToHide();

protected:
    using Popup::Popup;

    void addOkButton(engine::Vec2 position, float scale);
    [[nodiscard]] bool isClosing() const { return m_closing; }
    /// The end of the way out.
    virtual void hideCallback();

private:
    bool m_closing = false;
};
