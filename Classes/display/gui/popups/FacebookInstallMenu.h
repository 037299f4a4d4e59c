#pragma once

#include "display/gui/popups/SlideInPopup.h"

/// Explains a failed share: it needs the social network's app.
class FacebookInstallMenu final : public SlideInPopup {
public:
    FacebookInstallMenu();
};
