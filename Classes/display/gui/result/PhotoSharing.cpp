/*
 * Runs the sharing of the photo as a small state machine stepped by update(). start() puts up the
 * cover, the first update() lets a frame pass, and the second removes the cover, saves the file
 * and hands it over. The picture is held by reference and must outlive this object.
 */
#include "display/gui/result/PhotoSharing.h"

#include "AppScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/loading/ShareLoadingMenu.h"
#include "display/gui/result/TwitterMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "social/SocialManager.h"
#include "sound/SoundManager.h"
#include "utils/GameUtils.h"

namespace {

constexpr int COVER_Z = 10'000'000;

} // namespace

PhotoSharing::~PhotoSharing()
{
    // Covers the case that the object goes away between start() and the saving; the cover hangs on
    // AppScene and would otherwise stay there.
    GameUtils::destroySprite(m_cover);
}

void PhotoSharing::shareOnFacebook()
{
    SoundManager::getInstance()->playButtonPress();
    if (SocialManager::instance->isFacebookLogged())
        start(false);
    else
        SocialManager::instance->loginOnFacebook(FacebookActionAfterLogin::ShareScreenshot);
}

void PhotoSharing::shareOnTwitter(int score)
{
    engine::log("twitter shareOnTwitter");
    TwitterMenu* editor = MenuManager::instance->twitterMenu;
    editor->setScore(score);
    MenuManager::instance->show(editor);
    SoundManager::getInstance()->playButtonPress();
}

void PhotoSharing::start(bool toTwitter)
{
    m_toTwitter = toTwitter;
    m_state = State::Covering;
    // A second start() while the cover is up reuses it and begins the wait again.
    if (!m_cover)
        m_cover = AppScene::instance->addChild(ShareLoadingMenu::create(), COVER_Z);
}

void PhotoSharing::update()
{
    if (m_state == State::Covering) {
        m_state = State::Saving;
    } else if (m_state == State::Saving) {
        // Idle is set before the sharing, so a start() made during it is not overwritten.
        m_state = State::Idle;
        GameUtils::destroySprite(m_cover);
        saveAndShare();
    }
}

void PhotoSharing::saveAndShare()
{
    const std::string path = engine::files().getWritablePath() + FILE_NAME;
    if (!m_picture.saveToFile(path)) {
        engine::log("could not save %s", path.c_str());
        return;
    }
    engine::log("screen saved %s", path.c_str());

    if (!m_toTwitter) {
        SocialManager::instance->takeAndShareScreenshotFacebook("Test message", path);
        return;
    }
    engine::log("twitter takeAndShareScreenshotTwitter 1");
    TwitterMenu* editor = MenuManager::instance->twitterMenu;
    SocialManager::instance->takeAndShareScreenshotTwitter(editor->getMessage(), path);
    editor->close();
}
