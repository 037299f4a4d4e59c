/*
 * Checks which sounds the manager agrees to play, when the music starts anew and whether the two
 * switches outlast a restart. Music is followed through its log lines and effects through the
 * value that playing returns, so the tests clear or count the log at chosen points.
 */
#include "sound/SoundManager.h"

#include "AppScene.h"
#include "sound/AudioButton.h"
#include "support/GameFixture.h"

using engine::Vec2;

namespace {

class SoundManagerTest : public QuickGameFixture {
protected:
    static SoundManager& sound() { return *SoundManager::getInstance(); }
    // Asking really starts the sound, so a call can affect the answers that follow.
    static bool plays(const std::string& file) { return sound().playSound(file) != SoundManager::NO_SOUND; }
};

TEST_F(SoundManagerTest, EachAnimalsCriesAreKeptApart)
{
    boot();
    // The name contains "sheep_hit" too, yet it must not hold back the sheep that follows.
    EXPECT_TRUE(plays("dark_sheep_hit1.mp3"));
    EXPECT_TRUE(plays("sheep_hit1.mp3"));
    runFor(0.15f);
    EXPECT_FALSE(plays("sheep_hit2.mp3"));
    EXPECT_TRUE(plays("button_press.mp3"));
    EXPECT_TRUE(plays("button_press.mp3"));
    runFor(0.1f);
    // 0.25 seconds after the first cry, but just 0.1 after the refused one. As 0.15 was too short,
    // a refusal does not restart the wait.
    EXPECT_TRUE(plays("sheep_hit2.mp3"));
}

TEST_F(SoundManagerTest, MusicRestartsOnlyWhenTheSeasonChanges)
{
    boot();
    step(5);
    // Asking again in the same season must not log a second start.
    sound().setBackgroundMusic();
    EXPECT_EQ(diagnostics.countLogged("PLAY MUSIC 1"), 1);

    AppScene::instance->setSeason(Season::Winter);
    sound().setBackgroundMusic();
    step(5);
    EXPECT_EQ(diagnostics.countLogged("PLAY MUSIC 1"), 2);
}

TEST_F(SoundManagerTest, TheButtonsFlipTheirSwitchesForGood)
{
    boot();
    constexpr Vec2 MUSIC{100, 900};
    constexpr Vec2 EFFECTS{300, 900};
    constexpr int ABOVE_EVERY_SCREEN = 100'000'000; // The first launch's login reminder keeps touches from the rest.
    auto* musicButton = AppScene::instance->addChild(MusicButton::create(), ABOVE_EVERY_SCREEN);
    musicButton->setPosition(MUSIC);
    AppScene::instance->addChild(SoundButton::create(), ABOVE_EVERY_SCREEN)->setPosition(EFFECTS);
    diagnostics.clearLog();

    // The button reaches between 44 and 46 units from its centre: this tap misses and the next one
    // hits.
    tap(MUSIC + Vec2{46, 0});
    EXPECT_TRUE(sound().isMusicEnabled());
    tap(MUSIC + Vec2{44, 0});
    musicButton->update(FRAME);
    EXPECT_TRUE(showsFrame("Button music0002.png"));
    EXPECT_TRUE(diagnostics.hasLogged("STOP MUSIC"));
    EXPECT_THAT(host.analytics.latest("Change Sound State"),
                testing::IsSupersetOf({testing::Pair("isMusicEnabled", "0"), testing::Pair("isSoundEnabled", "1")}));
    tap(EFFECTS);

    // Both switches are off by now and must be read back as off after the restart.
    restart();
    step(5);
    EXPECT_FALSE(plays("button_press.mp3"));
    EXPECT_FALSE(diagnostics.hasLogged("PLAY MUSIC 1"));
    sound().setMusicEnabled(true);
    step();
    EXPECT_TRUE(diagnostics.hasLogged("PLAY MUSIC 1"));
}

} // namespace
