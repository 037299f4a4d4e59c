#pragma once

#include "display/gui/mainmenu/NewButtonType.h"
#include "engine/scene/Node.h"
#include "utils/IUpdatable.h"

#include <vector>

namespace engine {
class Label;
class MenuItem;
} // namespace engine
class AnimatedNode;
class CountBadge;

/// A button that draws attention to what is behind it: with something new there it wiggles, glows and wears a count.
/// The glow is not a child, so that the owner can put it under all its buttons.
class MainMenuNewButton final : public engine::Node, public IUpdatable {
public:
    [[nodiscard]] static MainMenuNewButton* create(NewButtonType type, float scale)
    {
        return engine::make<MainMenuNewButton>(type, scale);
    }
    MainMenuNewButton(NewButtonType type, float scale);

    /// Also sets the button's visibility, by the main menu's rules; other owners overrule it afterwards.
    void update(float dt) override;

    /// The number on the badge.
    [[nodiscard]] int getAmount() const;
    [[nodiscard]] bool canBeShown() const;
    /// Whether the amount was above 0 at the last update.
    [[nodiscard]] bool hasSomething() const { return m_hasSomething; }

    [[nodiscard]] engine::Node* getGlow() const { return m_glow.get(); }
    [[nodiscard]] engine::MenuItem* getItem() const { return m_item; }
    [[nodiscard]] AnimatedNode* getAnimation() const { return m_animation; }
    [[nodiscard]] engine::Node* getBadge() const;

private:
    void addItem();
    void addNewMark();
    void updateGlow(float dt);

    NewButtonType m_type;
    bool m_hasSomething = false;
    engine::Ref<engine::Node> m_glow;
    AnimatedNode* m_animation = nullptr;
    engine::MenuItem* m_item = nullptr;
    CountBadge* m_badge = nullptr;
    std::vector<engine::Label*> m_rewardLabels;
};
