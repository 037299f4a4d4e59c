#pragma once

#include "display/gui/popups/NoticePopup.h"

namespace engine {
class Label;
}

/// Congratulates the player, once ever, on a place in the country's leaderboard.
class CountryPositionMenu final : public NoticePopup {
public:
    static inline CountryPositionMenu* instance = nullptr;

    CountryPositionMenu();
    ~CountryPositionMenu() override;

    void initData(int position, const std::string& country);
    void show() override;

private:
    engine::Label* m_message = nullptr;
};
