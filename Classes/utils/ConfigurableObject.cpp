/*
 * Puts each object on the configuration's listener list at construction and takes it off at
 * destruction, unless the configuration is already gone.
 */
#include "utils/ConfigurableObject.h"

#include "utils/GameConfig.h"

ConfigurableObject::ConfigurableObject()
{
    GameConfig::getInstance()->m_listeners.push_back(this);
}

ConfigurableObject::~ConfigurableObject()
{
    if (GameConfig* config = GameConfig::getInstance())
        std::erase(config->m_listeners, this);
}
