/*
 * Loads a fixed list of animations from XML and keeps them under the name they were asked for,
 * which is also the file name without its extension. Parsing yields an owned object, put stores it
 * in the list of owners and points the name at it, and lookups return that plain pointer. One
 * character is loaded first because the others borrow its hat and hand-held skins. A parse failure
 * leaves the constructor by exception, before the registry has been published through the static
 * instance.
 */
#include "display/animation/AnimationManager.h"

#include "display/animation/AnimationParser.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "utils/GameUtils.h"

namespace {

/// Its hats and hand-held items are those of every character.
constexpr const char* DRESSED_CHARACTER = "sheep stand";

constexpr const char* OTHER_CHARACTERS[] = {"Black sheep stand", "cat1", "cat2", "cat3", "Bear", "Moose", "Pig"};

// clang-format off
constexpr const char* SCENERY_AND_EFFECTS[] = {
    "warning", "back gradient anim", "main", "blood anim", "rex fall dust", "Rock anim", "birds back", "warning new",
    "logo anim", "shop lock", "shop anim", "Tutorial Hand anim", "score scroll anim", "tutor sheep swipe",
    "tutorial swipe demo", "best score", "tutorial tap demo", "play anim", "collect anim", "acive light anim",
    "Bonus back anim", "tutorial coin demo", "touch button top", "banner score anim", "present anim",
    "Outfit combo anim", "Outfit combo2 anim", "gold potion particle", "luck potion particle", "coin spark anim",
    "achievement frames", "collectablse dust anim", "crystal particle anim", "CrystallBuyIcon", "ferwork anim",
    "card anim", "wooden chest anim", "progressbar ending anim",
};
// clang-format on

} // namespace

AnimationManager::AnimationManager()
{
    // The parser treats a negative count of empty frames as zero, so these layers begin directly
    // with their first described frame.
    const auto load = [this](const char* name) {
        constexpr int NO_EMPTY_FRAMES = -1;
        return putAnimation(name, NO_EMPTY_FRAMES, GameUtils::CONTENT_RETINA_SCALE_FACTOR);
    };

    // Must come before the loop, which copies skins out of this animation.
    const AnimationData* dressed = load(DRESSED_CHARACTER);
    for (const char* name : OTHER_CHARACTERS) {
        AnimationData* character = load(name);
        character->copyClipData("hat", *dressed);
        character->copyClipData("inhand", *dressed);
    }
    for (const char* name : SCENERY_AND_EFFECTS)
        load(name);

    instance = this;
}

AnimationManager::~AnimationManager()
{
    // Only the published registry clears the pointer, so destroying another one leaves the current
    // instance reachable.
    if (instance == this)
        instance = nullptr;
}

std::unique_ptr<AnimationData> AnimationManager::parseAnimation(const std::string& name, int emptyFrames, float scale)
{
    const std::string fileName = name + ".xml";
    const std::optional<std::string> xml = engine::files().read(fileName);
    if (!xml)
        throw AnimationError(fileName, "is missing");
    return AnimationParser::parse(fileName, *xml, emptyFrames, scale);
}

AnimationData* AnimationManager::putAnimation(const std::string& name, int emptyFrames, float scale)
{
    return put(name, parseAnimation(name, emptyFrames, scale));
}

AnimationData* AnimationManager::putMouthAnimation()
{
    // The constructor does not load "Char", so it has to be registered through putAnimation first.
    const AnimationData* character = getAnimation("Char");
    if (!character)
        return nullptr;

    const std::string name = "village mouth";
    auto mouth = std::make_unique<AnimationData>(name, character->skew);
    for (const LayerData& layer : character->getLayers()) {
        // Matches any layer whose name contains "mouth". Each is cloned, so the new animation can
        // rename it without touching the character; the flash name is kept.
        if (layer.name.find("mouth") != std::string::npos)
            mouth->addLayer(layer.clone()).name = "mouth speak";
    }
    return put(name, std::move(mouth));
}

AnimationData* AnimationManager::getAnimation(std::string_view name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

AnimationData* AnimationManager::put(const std::string& name, std::unique_ptr<AnimationData> animation)
{
    // The list keeps ownership while the map only points, so re-registering a name redirects later
    // lookups and leaves pointers handed out earlier valid.
    return m_byName[name] = m_animations.emplace_back(std::move(animation)).get();
}
