/*
 * Makes the photo of the character's death in one of two ways, both ending in a crop to the
 * rectangle that ResultMenu gives. The character's own screenshot is taken if there is one;
 * otherwise a group with a rock, a posed copy of the character, its lost parts and the score is
 * built and rendered together with the level. SheepObject and EndAnimation are reached through
 * static instances that may be null, in which case the staged scene simply lacks the victim, or
 * there is no end rock to hide.
 */
#include "display/gui/result/DeathPicture.h"

#include "LevelScene.h"
#include "display/animation/TintAnimatedNode.h"
#include "display/gui/Widgets.h"
#include "display/gui/result/ResultMenu.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "objects/EndAnimation.h"
#include "objects/character/SheepObject.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr float FUNNY_POSE_CHANCE = 0.45f;
/// Characters are drawn this much larger than they are shown.
constexpr float CHARACTER_ART_SCALE = 1.2f;

Node* createRock()
{
    EndAnimationData variant;
    TintAnimatedNode* rock = EndAnimation::getRockAnimation(variant);
    rock->gotoAndStop(rock->getLastFrame());
    return widgets::place(rock, {.scale = 1.1f, .position = {0, -110}, .z = 100'000});
}

/// What has come off the character lies around it.
void scatterLostParts(Node& scene, const AnimatedNode& copy, const SheepData& character)
{
    for (const int layer : character.getRemovedLayers()) {
        // A layer number outside the copy's parts is skipped, so one bad entry costs a piece and
        // not the picture.
        if (!check(layer >= 0 && layer < copy.getPartCount()))
            continue;
        const auto* original = dynamic_cast<const Sprite*>(copy.getSprite(layer));
        if (!original)
            continue;

        // Angle, distance and side are drawn separately for each piece. A spread of 0 puts it at x
        // = 250 left or right and y = 150, a spread of 1 at 160 and y = -100: the lower a piece
        // lies, the nearer it is to the middle.
        const float rotation = 360 * GameUtils::random();
        const float spread = GameUtils::random();
        const float side = GameUtils::random() < 0.5f ? -1.f : 1.f;
        Sprite* piece = scene.addChild(Sprite::create());
        piece->setSpriteFrame(original->getSpriteFrame());
        widgets::place(piece, {.scale = 1.4f * character.scale * copy.getPart(layer)->getScale() / CHARACTER_ART_SCALE,
                               .rotation = rotation,
                               .position = {side * (90 * spread - 250), 150 - 250 * spread}});
    }
}

void addVictim(Node& scene, const SheepObject& sheep)
{
    const SheepData& character = sheep.data;
    TintAnimatedNode* copy = sheep.getCloneAnimation();
    copy->gotoAndStop(character.endPoseFrame);
    if (copy->getAnimationData().hasLayer("mouth")) {
        Node* mouth = copy->getPart("mouth");
        mouth->setScale(mouth->getScaleX() * 0.75f, mouth->getScaleY() * 0.75f);
    }
    // For a character scale of 1 this gives 2 * 0.87 / 1.2 = 1.45. The z of -100 keeps the body
    // behind the rock, which has 100'000.
    scene.addChild(widgets::place(copy, {.scale = 2 * 0.87f * character.scale / CHARACTER_ART_SCALE,
                                         .position = {0, static_cast<float>(character.resultOffsetY + 23)},
                                         .z = -100}));
    // Has to run before the funny pose below, because it reads sprites and part scales from the
    // copy while that stands in the end pose.
    scatterLostParts(scene, *copy, character);

    // The test for an empty list comes before the draw, so drawModulo() never gets a count of
    // zero. Without a funny pose the copy keeps its end pose.
    if (GameUtils::random() < FUNNY_POSE_CHANCE && !character.funnyDies.empty())
        copy->gotoAndStop(character.funnyDies[GameUtils::drawModulo(std::ssize(character.funnyDies))]);
}

Node* createStagedScene(int score)
{
    Node* scene = widgets::group({.position = widgets::onScreen(0.5f, 0.5f)});
    scene->addChild(createRock());
    if (SheepObject::instance)
        addVictim(*scene, *SheepObject::instance);
    scene->addChild(widgets::label("Score: " + std::to_string(score), {.font = 2,
                                                                       .outlined = true,
                                                                       .color = {255, 255, 255, 148},
                                                                       .outline = {0, 0, 0, 148},
                                                                       .scale = 0.8f,
                                                                       .position = {0, -215},
                                                                       .z = 100'000'000}));
    return scene;
}

/// The level with the staged scene standing in for the end animation.
RenderTexture* captureLevelWith(Node* scene)
{
    // The staged scene brings its own rock, so the one of the end animation is hidden for the
    // capture, or the picture could show two. Its former visibility is put back afterwards, which
    // leaves a rock that was already hidden as it was.
    Node* endRock = EndAnimation::instance ? EndAnimation::instance->rock : nullptr;
    const bool endRockVisible = endRock && endRock->isVisible();
    if (endRock)
        endRock->setVisible(false);
    RenderTexture* capture = RenderTexture::create({GameUtils::screenWidth, GameUtils::screenHeight});
    capture->capture({LevelScene::instance, scene}, Color::BLACK);
    if (endRock)
        endRock->setVisible(endRockVisible);
    return capture;
}

RenderTexture* cropped(RenderTexture& capture, const Rect& crop)
{
    // Shifts the capture so that the crop's corner falls on the new texture's origin: a crop that
    // starts at (100, 200) places it at (-100, -200). The texture passed in stays moved.
    widgets::place(&capture, {.anchor = Vec2{}, .position = -crop.origin()});
    RenderTexture* picture = RenderTexture::create(crop.size());
    picture->capture({&capture}, Color::BLACK);
    return picture;
}

} // namespace

RenderTexture* takeDeathPicture(int score)
{
    engine::log("Start make preview");
    if (RhytmTutorial::instance)
        RhytmTutorial::instance->disable();

    // Needed for the calls to getScreenshotRect(); its value is not read here.
    Vec2 offset;
    const Ref<RenderTexture> screenshot = SheepObject::instance ? SheepObject::instance->takeRenderTexture() : nullptr;
    if (screenshot)
        return cropped(*screenshot, ResultMenu::getScreenshotRect(true, nullptr, offset));

    Node* scene = createStagedScene(score);
    return cropped(*captureLevelWith(scene), ResultMenu::getScreenshotRect(false, scene, offset));
}
