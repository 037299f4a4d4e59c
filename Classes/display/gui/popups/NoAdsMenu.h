#pragma once

#include "display/gui/popups/NoticePopup.h"

/// Says that the rewarded video which the player asked for could not be had.
class NoAdsMenu final : public NoticePopup {
public:
    NoAdsMenu() : NoticePopup("NoAdsMenu", "No ads\navailable\nat the moment!") {}
};
