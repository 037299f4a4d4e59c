/*
 * Turns one hit into a burst of WallHitRock objects and, where allowed, a blood animation. Piece
 * counts are drawn by chance, reduced for weak or bloodless hits, and spawned in two layers of
 * LevelScene::instance, which must exist.
 */
#include "objects/character/HitSplash.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/animation/AnimatedNode.h"
#include "objects/SinglePlayDisplayObject.h"
#include "objects/rocks/WallHitRock.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Vec2 SCATTER{160, 190};
constexpr float WEAK_SHARE = 0.3f;
constexpr float BLOODLESS_SHARE = 0.7f;
constexpr float HURTS_FOR_FULL_BLOOD = 5;

int share(int count, float fraction)
{
    // The cast rounds down, and a weak hit without blood is cut twice: 24 chips become 7, then 4.
    return static_cast<int>(static_cast<float>(count) * fraction);
}

int drawChipCount(const HitSplash& hit)
{
    const int count = hit.character == SheepIds::Cat2 ? 10 + GameUtils::drawModulo(11) : 8 * GameUtils::between(3, 6);
    return hit.weak ? share(count, WEAK_SHARE) : count;
}

int drawSeasonalCount(const HitSplash& hit)
{
    if (!hit.seasonal)
        return 0;
    return AppScene::instance->getSeason() == Season::Usual ? 3 : 15 + GameUtils::drawModulo(15);
}

void throwDebris(const HitSplash& hit, int seasonalCount, int chipCount, int z)
{
    for (int i = 0; i < seasonalCount + chipCount; ++i) {
        const Vec2 offset{(GameUtils::random() - 0.5f) * SCATTER.x, (GameUtils::random() - 0.5f) * SCATTER.y};
        // Seasonal pieces come first and carry their index; the rest are marked as chips.
        LevelScene::instance->createObject<WallHitRock>(hit.position + offset, hit,
                                                        i < seasonalCount ? i : WallHitRock::CHIP, z);
    }
}

void showBlood(const HitSplash& hit)
{
    // Two hurts give a strength of 0.4, hence a scale of about 1.07 and an opacity of about 232.
    // From five on, nothing grows further.
    const float strength = std::min(static_cast<float>(hit.hurtCount) / HURTS_FOR_FULL_BLOOD, 1.f);
    const float scale = (strength * 0.3f + 0.7f) * 1.3f;
    AnimatedNode* blood = LevelScene::instance->addChild(AnimatedNode::create("blood anim", 0.04f), ZOrder::BLOOD_POS);
    blood->setPosition(hit.position);
    // A negative x scale mirrors the splash in the right half of the screen.
    blood->setScale(hit.position.x > GameUtils::screenWidth / 2 ? -scale : scale, scale);
    blood->setOpacity((strength * 0.15f + 0.85f) * 255);
    // Comes after the placing, because the constructor reads the node's position.
    LevelScene::instance->createObject<SinglePlayDisplayObject>(blood, 1, 0.f);
}

} // namespace

void throwHitSplash(const HitSplash& hit)
{
    const bool bloody = SaveManager::instance->isBloodyHurtsEnabled();
    const float amount = bloody ? 1 : BLOODLESS_SHARE;
    const int chips = share(drawChipCount(hit), amount);
    // Both layers get the full chip count; seasonal pieces go into this one alone.
    throwDebris(hit, share(drawSeasonalCount(hit), amount), chips, ZOrder::BACK_GRADIENT_POS + 100);
    throwDebris(hit, 0, chips, ZOrder::BLOOD_POS);
    if (bloody && hit.character != SheepIds::Cat2)
        showBlood(hit);
}
