/*
 * Marks a character with damage, one step at a time. The constructor gathers the clips that may be
 * used, and each call of placeRandomHurt() draws a strength and then either adds new damage or
 * deepens an old group. New damage can be a part that flies off, a part with a worse skin, or a
 * new group of sprites. Clips leave m_freshClips when they are placed or used up, and placed
 * sprites live on in m_groups, so the two lists together steer what comes next. The character's
 * data and animation are held by reference and must outlive this object, as must the hurt data
 * that the clip pointers lead into.
 */
#include "objects/character/SheepHurts.h"

#include "LevelScene.h"
#include "display/TintSprite.h"
#include "display/animation/AnimatedNode.h"
#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "objects/character/SheepObject.h"
#include "objects/character/SheepSounds.h"
#include "objects/rocks/SmallRock.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

// Slightly below 1, so that rounding in the summed steps doesn't keep a group counted as faint.
constexpr float FULL_ALPHA = 0.99999f;
constexpr float CRY_PROBABILITY = 0.55f;
constexpr float SOFT_PROBABILITY = 0.72f;
constexpr float DEAD_DOUBLING_PROBABILITY = 0.6f;
/// The gravest hurts are kept back for this many.
constexpr int MILD_HURTS = 9;
constexpr int GRAVE_RATING = 2;

constexpr int MAX_ATTEMPTS = 12;
constexpr int MAX_GROUP_TRIES = 10;
constexpr int MAX_SOFT_DRAWS = 11;
constexpr int MAX_STRENGTHEN_PICKS = 50;

const SheepConfig& config()
{
    return GameConfig::getInstance()->sheep();
}

template <typename List>
auto& pickFrom(List& list)
{
    return *std::next(list.begin(), GameUtils::drawModulo(std::ssize(list)));
}

/// Whether one of the lists names both parts.
bool belongTogether(const std::vector<SheepData::PartNames>& lists, const std::string& one, const std::string& other)
{
    return std::ranges::any_of(lists, [&](const SheepData::PartNames& names) {
        return std::ranges::count(names, one) > 0 && std::ranges::count(names, other) > 0;
    });
}

/// A shut eye only ever gets the hurts of its open twin.
bool isShutEye(const SheepData& data, const std::string& part)
{
    return std::ranges::any_of(data.eyeParts, [&](const SheepData::PartNames& names) {
        // The first name of each list is the open eye. "eye shut L" is therefore a shut eye and
        // "eye L" is not.
        return std::ranges::count(names, part) > 0 && names.front() != part;
    });
}

// The copy has no parent yet, and the children of the source are left out. The caller decides
// where it belongs.
Sprite* copyOf(const Sprite& source)
{
    Sprite* copy = Sprite::create();
    copy->setSpriteFrame(source.getSpriteFrame());
    copy->setScale(source.getScaleX(), source.getScaleY());
    copy->setRotation(source.getRotation());
    copy->setPosition(source.getPosition());
    copy->setAnchorPoint(source.getAnchorPoint());
    copy->setOpacity(static_cast<float>(source.getOpacity()));
    copy->setZOrder(source.getZOrder());
    return copy;
}

} // namespace

void SheepHurts::Group::setAlpha(float newAlpha)
{
    // Only the upper end is limited here, as the callers pass no negative values. An alpha of 0.4
    // gives an opacity of 102.
    alpha = std::min(newAlpha, 1.f);
    for (const Ref<TintSprite>& sprite : sprites)
        sprite->setOpacity(alpha * 255);
}

SheepHurts::SheepHurts(SheepData& data, AnimatedNode& animation) : m_data(data), m_animation(animation)
{
    const bool bloody = SaveManager::instance->isBloodyHurtsEnabled();
    for (const SheepHurtLayerData& layer : data.hurtData->layers) {
        // Shut eyes can't be picked themselves. placeGroupOf() reaches their clips through the
        // open eye.
        if (isShutEye(data, layer.partName))
            continue;
        for (const SheepHurtClipData& clip : layer.clips) {
            if (bloody || clip.isSoftDamage())
                m_freshClips.push_back(&clip);
        }
    }
    // pickFreshClip() relies on this order to use up the first pass before it touches the second.
    std::ranges::stable_sort(m_freshClips, {}, &SheepHurtClipData::pass);
}

float SheepHurts::getDamageFactor() const
{
    // With two groups at 1 and 0.5 and four fresh clips, the result is 1.5 / 6 = 0.25. The sum of
    // both lists is 0 when there are no usable hurts, which is caught below before the division.
    const std::size_t possible = m_groups.size() + m_freshClips.size();
    float damage = 0;
    for (const Group& group : m_groups)
        damage += group.alpha;
    return possible == 0 ? 0 : std::clamp(damage / static_cast<float>(possible), 0.f, 1.f);
}

void SheepHurts::setBrightness(float brightness)
{
    for (const Group& group : m_groups) {
        for (const Ref<TintSprite>& sprite : group.sprites)
            sprite->setBrightness(brightness);
    }
}

void SheepHurts::placeRandomHurt(bool onWallHit, bool dead)
{
    if (frozen || !SaveManager::instance->isBloodyHurtsEnabled())
        return;
    // Read before the count goes up, so the first hurt is looked up at 0.
    const float boost = GameConfig::getTimeData(config().hurtAlphaFactor, static_cast<float>(m_hurtCount));
    ++m_hurtCount;
    if (GameUtils::random() < CRY_PROBABILITY)
        playOneOfThree(m_data.hitSound);

    // An attempt fails when only grave clips came up or no group is left to deepen. Each new
    // attempt draws its strength and its kind afresh, and after the last one the step passes
    // without a mark, though it has been counted.
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        const float step = drawAlphaStep(boost, dead);
        if (wantsNewGroup() ? addDamage(onWallHit, step) : strengthenGroup(step))
            return;
    }
}

float SheepHurts::drawAlphaStep(float boost, bool dead) const
{
    const auto range = config().hurtAlphaSteps.find(m_data.name);
    // A drawn value of 0.2 with a boost of 1 gives 0.26, or 0.52 when doubled for a dead
    // character. A character without an entry in the configuration gets 0.
    float step = (range == config().hurtAlphaSteps.end() ? 0 : range->second.getValue()) * 1.3f * boost;
    if (dead && GameUtils::random() < DEAD_DOUBLING_PROBABILITY)
        step *= 2;
    return std::clamp(step, 0.f, 1.f);
}

// A new hurt waits until the old ones can be seen.
bool SheepHurts::wantsNewGroup() const
{
    if (m_freshClips.empty())
        return false;
    // Without groups the value counts as 1, so an unmarked character goes straight to a new group.
    const float faintest = m_groups.empty() ? 1 : std::ranges::min_element(m_groups, {}, &Group::alpha)->alpha;
    return faintest > FULL_ALPHA ||
           (faintest > config().minAlphaToPlaceNewHurt && GameUtils::random() > config().probabilityToPlaceNewHurt);
}

bool SheepHurts::addDamage(bool onWallHit, float alpha)
{
    const bool mayChangeParts = onWallHit && m_hurtCount > config().minAmountOfHurtsToChangeFrameOrFlyPart;
    // The first of these that succeeds ends the step. The strength matters only for a new group,
    // which is the fallback when no part flies off or changes.
    return (mayChangeParts && (tryFlyPartOff() || tryDamagePart())) || placeNewGroup(alpha);
}

bool SheepHurts::tryFlyPartOff()
{
    const SheepData::SkinChoices choices = m_data.getFlyLayers();
    if (choices.empty() || GameUtils::random() >= config().partFlyProbability)
        return false;
    const auto& [index, skins] = pickFrom(choices);
    SheepLayerData& layer = m_data.layers[index];
    // A removed part offers no more skins to fly off with or to be damaged into, so it can't be
    // chosen again.
    layer.removed = true;
    layer.currentSkin = pickFrom(skins);
    // The new skin goes on before the picture is copied, so that the piece flies off looking as it
    // was chosen to look.
    m_animation.setPartSkin(index, layer.currentSkin);

    if (const auto* picture = dynamic_cast<const Sprite*>(m_animation.getSprite(index))) {
        const Node& part = *m_animation.getPart(index);
        Sprite* lost = copyOf(*picture);
        // The piece leaves the character for the level, so its position is converted from the
        // part's space to the world's, and its rotation adds up those of picture, part and
        // animation.
        lost->setPosition(part.convertToWorldSpace(picture->getPosition()));
        lost->setRotation(picture->getRotation() + part.getRotation() + m_animation.getRotation());
        lost->setScale(m_data.scale / 1.2f);
        LevelScene::instance->createObject<SmallRock>(lost);
    }
    // Comes last, after the picture and the part's placement have been read.
    m_animation.disablePart(index);
    return true;
}

bool SheepHurts::tryDamagePart()
{
    const SheepData::SkinChoices choices = m_data.getDamageLayers(&m_animation);
    if (choices.empty() || GameUtils::random() >= config().setNewHurtFrameProbability)
        return false;
    const auto& [index, skins] = pickFrom(choices);
    SheepLayerData& layer = m_data.layers[index];
    // Skins marked orderDamage advance one by one, the others jump to a random choice. The limit
    // below holds an ordered part at its last skin: with three skins, index 2 would go to 3 and is
    // brought back to 2.
    const int next = layer.skins[layer.currentSkin].orderDamage ? layer.currentSkin + 1 : pickFrom(skins);
    layer.currentSkin = std::min(next, static_cast<int>(layer.skins.size()) - 1);
    m_animation.setPartSkin(index, layer.currentSkin);
    return true;
}

// Needs at least one fresh clip, which wantsNewGroup() has made sure of. Gives false when every
// try hits a grave clip too early in the life.
bool SheepHurts::placeNewGroup(float alpha)
{
    const bool soft =
        std::ranges::any_of(m_freshClips, &SheepHurtClipData::isSoftDamage) && GameUtils::random() < SOFT_PROBABILITY;
    for (int i = 0; i < MAX_GROUP_TRIES; ++i) {
        const SheepHurtClipData* pick = pickFreshClip(soft);
        if (pick->rating == GRAVE_RATING && m_hurtCount <= MILD_HURTS)
            continue;
        // Soft damage was only a wish, and the pick may still be of the other kind. The group is
        // then not limited to soft clips, or the pick itself would be left out.
        placeGroupOf(*pick, soft && pick->isSoftDamage(), alpha);
        return true;
    }
    return false;
}

const SheepHurtClipData* SheepHurts::pickFreshClip(bool soft) const
{
    // The list is sorted by pass, so this many entries at its front share the lowest one. With
    // passes 0, 0, 0, 1, 1 the draw is among the first three.
    const auto lowestPass = std::ranges::count(m_freshClips, m_freshClips.front()->pass, &SheepHurtClipData::pass);
    const SheepHurtClipData* pick = nullptr;
    // Draws again while a soft clip is wanted and another kind comes up. The last draw stands
    // whatever its kind, so the loop ends even if there are no soft clips in this pass.
    for (int draws = 0; draws < MAX_SOFT_DRAWS; ++draws) {
        pick = m_freshClips[GameUtils::drawModulo(lowestPass)];
        if (!soft || pick->isSoftDamage())
            break;
    }
    return pick;
}

// An eye gets the hurt both open and shut. A hurt on one limb is used up for the other limbs.
void SheepHurts::placeGroupOf(const SheepHurtClipData& pick, bool softOnly, float alpha)
{
    Group group;
    // Drawn once for the group, so its sprites share one angle on parts where hurts are turned at
    // random.
    const float turn = GameUtils::random();
    for (const SheepHurtLayerData& layer : m_data.hurtData->layers) {
        const bool hit =
            layer.partName == pick.partName || belongTogether(m_data.eyeParts, layer.partName, pick.partName);
        if (!hit && !belongTogether(m_data.limbParts, layer.partName, pick.partName))
            continue;
        for (int i = 0; i < std::ssize(layer.clips); ++i) {
            const SheepHurtClipData& clip = layer.clips[i];
            if (clip.groupId != pick.groupId || (softOnly && !clip.isSoftDamage()))
                continue;
            // A match through limbParts alone gets no sprite, but its clip is still taken from the
            // fresh ones below.
            if (hit)
                group.sprites.emplace_back(placeNewHurt(layer, i, turn));
            // Removes the pointer only, so pick stays valid throughout. For a clip that isn't in
            // the list, such as one of a shut eye, nothing happens.
            std::erase(m_freshClips, &clip);
        }
    }
    group.setAlpha(alpha);
    m_groups.push_back(std::move(group));
}

TintSprite* SheepHurts::placeNewHurt(const SheepHurtLayerData& layer, int index, float turn)
{
    const SheepHurtClipData& clip = layer.clips[index];
    const float unit = m_data.hurtData->scale * view().getContentScaleFactor();
    auto* sprite = make<TintSprite>(clip.frameName);
    sprite->setAnchorPoint(clip.anchor);
    // The file's y points down, hence the changed sign.
    sprite->setPosition(clip.x * unit, -clip.y * unit);
    sprite->setScale(clip.sX, clip.sY);
    sprite->setRotation(SheepObject::layerNeedRandomLocation(m_data.id, layer.partName) ? turn * 360 : clip.r);
    // Gives 1000 to 10000, so hurts on the same side of a part overlap in random order. The sign
    // puts the first behindCount clips behind the part.
    const int depth = GameUtils::drawModulo(9001) + 1000;
    return m_animation.getPart(layer.partName)->addChild(sprite, index < layer.behindCount ? -depth : depth);
}

bool SheepHurts::strengthenGroup(float step)
{
    const auto isFaint = [](const Group& group) { return group.alpha < FULL_ALPHA; };
    const auto firstFaint = std::ranges::find_if(m_groups, isFaint);
    if (firstFaint == m_groups.end())
        return false;

    // Random picks may keep hitting full groups, so the first faint one stands by and the step is
    // never lost.
    Group* chosen = &*firstFaint;
    for (int i = 0; i < MAX_STRENGTHEN_PICKS; ++i) {
        if (Group& pick = pickFrom(m_groups); isFaint(pick)) {
            chosen = &pick;
            break;
        }
    }
    chosen->setAlpha(chosen->alpha + step);
    return true;
}

// Parts are matched by index, so the clone must have the same parts in the same order.
void SheepHurts::copyLookTo(AnimatedNode& clone) const
{
    for (int i = 0; i < m_animation.getPartCount(); ++i) {
        const Node& part = *m_animation.getPart(i);
        const bool enabled = m_animation.isPartEnabled(i);
        clone.setPartEnabled(i, enabled);
        clone.getPart(i)->setZOrder(part.getZOrder());
        if (enabled)
            clone.setPartSkin(i, m_animation.getPartSkin(i));
        for (const Ref<Node>& child : part.getChildren()) {
            const auto* hurt = dynamic_cast<const Sprite*>(child.get());
            // Sprites under a part other than its own picture are taken for hurts. The clone gets
            // copies, so later changes on either side don't show on the other.
            if (hurt && hurt != m_animation.getSprite(i))
                clone.getPart(i)->addChild(copyOf(*hurt));
        }
    }
}
