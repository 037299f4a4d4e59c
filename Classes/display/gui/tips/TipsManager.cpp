/*
 * Owns the tips, updates them in turn and saves their states as one string. The constructor sets
 * instance, builds the tips and then loads their states over the default Pending. During their own
 * updates the tips call back into hasActiveTipOnScene() and killShownTips(), so that bubbles on
 * one screen take turns.
 */
#include "display/gui/tips/TipsManager.h"

#include "display/gui/tips/TipObject.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"

#include <algorithm>

namespace {
constexpr const char* SAVE_KEY = "tipsSaveKey";
}

TipsManager::TipsManager()
{
    instance = this;
    // The saved fields are matched to tips by position, so a new order here would give old saves
    // to the wrong tips.
    for (const TipType type : {TipType::SpinWheel, TipType::Shop, TipType::Potions, TipType::Friends})
        m_tips.push_back(std::make_unique<TipObject>(type));
    load();
}

TipsManager::~TipsManager()
{
    instance = nullptr;
}

void TipsManager::update(float dt)
{
    for (const auto& tip : m_tips)
        tip->update(dt);
}

bool TipsManager::hasActiveTipOnScene(const GameScene* scene) const
{
    return std::ranges::any_of(m_tips,
                               [scene](const auto& tip) { return tip->getScene() == scene && tip->isActive(); });
}

void TipsManager::killShownTips(const GameScene* scene)
{
    for (const auto& tip : m_tips) {
        if (tip->getScene() == scene && tip->getState() == TipObject::State::Hiding)
            tip->kill();
    }
}

void TipsManager::instaShowActiveTips(const GameScene* scene)
{
    for (const auto& tip : m_tips) {
        if (tip->getScene() == scene && tip->isActive())
            tip->show();
    }
}

void TipsManager::save() const
{
    std::string text;
    // Done, Pending, Shown, Pending gives "1*0*2*0*".
    for (const auto& tip : m_tips)
        text += std::to_string(static_cast<int>(tip->getState())) + '*';
    SaveManager::instance->saveString(SAVE_KEY, text);
    SaveManager::instance->flush();
}

void TipsManager::load()
{
    using enum TipObject::State;
    const std::vector<std::string> fields = GameUtils::split(SaveManager::instance->getString(SAVE_KEY), '*');
    // Tips without a saved field stay Pending, and surplus fields are ignored.
    for (std::size_t i = 0; i < std::min(fields.size(), m_tips.size()); ++i) {
        // A bubble that was still showing when the app stopped shows again.
        const auto saved = static_cast<TipObject::State>(GameUtils::parseInt(fields[i]));
        // A loaded Hiding has no tween and an alpha of 0, so that bubble stays unseen. Unknown
        // numbers become Pending.
        m_tips[i]->setState(saved == Done || saved == Hiding ? saved : Pending);
    }
}
