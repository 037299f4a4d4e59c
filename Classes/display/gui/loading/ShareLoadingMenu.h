#pragma once

#include "engine/scene/Node.h"

/// The cover that the result screen shows while its picture is saved and handed over for sharing.
class ShareLoadingMenu : public engine::Node {
public:
    [[nodiscard]] static ShareLoadingMenu* create() { return engine::make<ShareLoadingMenu>(); }
    ShareLoadingMenu();
};
