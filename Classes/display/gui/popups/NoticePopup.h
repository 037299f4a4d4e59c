#pragma once

#include "display/gui/popups/SlideInPopup.h"

/// A slide-in popup that only tells the player something, with a "Back" button under the text.
class NoticePopup : public SlideInPopup {
public:
    void show() override;
    void emailUs();

protected:
    NoticePopup(const std::string& name, float margin);
    /// A narrow notice made of one text.
    NoticePopup(const std::string& name, std::string_view text);
};
