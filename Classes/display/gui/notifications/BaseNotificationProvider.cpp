/*
 * Fills a provider's pool and answers whether its messages belong on a screen and how many of them
 * are attached.
 */
#include "display/gui/notifications/BaseNotificationProvider.h"

#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/notifications/BaseNotificationMessage.h"

BaseNotificationProvider::BaseNotificationProvider(Kind kind) : m_kind(kind), m_menuLimit(MainMenu::instance) {}

void BaseNotificationProvider::init()
{
    // Kept apart from the constructor because createNotification() is pure virtual here and needs
    // the finished derived object.
    for (int i = 0; i < m_kind.poolSize; ++i)
        m_pool.emplace_back(createNotification());
}

bool BaseNotificationProvider::checkMenu(const GameScene* scene) const
{
    if (!m_menuLimit)
        return true;
    return scene ? scene == m_menuLimit : m_menuLimit->getIsActive();
}

int BaseNotificationProvider::getActiveMessageCount() const
{
    return static_cast<int>(std::ranges::count_if(m_pool, [](const auto& message) { return message->isShown(); }));
}
