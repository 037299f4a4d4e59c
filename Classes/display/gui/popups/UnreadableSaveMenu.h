#pragma once

#include "display/gui/popups/NoticePopup.h"

namespace engine {
class Label;
}

/// Says that the saved game could not be read, and where it lies. The game then saves nothing, so as not to write
/// over it; the player may mend what keeps it from being read, and start again.
class UnreadableSaveMenu final : public NoticePopup {
public:
    UnreadableSaveMenu();

    /// Once a start, while the saved game cannot be read. Whether it was shown.
    bool showIfDue();

private:
    engine::Label* m_place = nullptr;
    bool m_shown = false;
};
