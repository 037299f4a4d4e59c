#include "apps/jni/JniBridge.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/mainmenu/MainMenuNewButton.h"
#include "support/GameFixture.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"

#include <SDL2/SDL.h>

#include <climits>
#include <thread>

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

/// The virtual machine never frees itself, and it causes segmentation faults on purpose and handles them.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options()
{
    return "handle_segv=0:allow_user_segv_handler=1";
}

extern "C" [[gnu::visibility("default")]] int __lsan_is_turned_off()
{
    return 1;
}

namespace {

/// A process can start only one.
JavaVM& virtualMachine()
{
    static JavaVM* const machine = [] {
        // Compressed pointers and the shared archive want the addresses that AddressSanitizer has reserved.
        std::vector<std::string> texts{std::string("-Djava.class.path=") + ACTIVITY_JAR,
                                       std::string("-Djava.library.path=") + BUILD_FOLDER,
                                       "-Xcheck:jni",
                                       "-Xint",
                                       "-Xmx32m",
                                       "-Xshare:off",
                                       "-XX:+UseSerialGC",
                                       "-XX:-UseCompressedOops",
                                       "-XX:-UseCompressedClassPointers",
                                       "-XX:-UsePerfData"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts)
            options.push_back({text.data()});
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};

        JavaVM* created = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&created, &env, &arguments) != JNI_OK)
            throw std::runtime_error("The Java virtual machine did not start");
        return created;
    }();
    return *machine;
}

/// The activity class as one thread sees it.
struct Activity {
    Activity()
    {
        virtualMachine().AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
        type = env->FindClass("org/brackenfold/GameActivity");
        if (!type) {
            env->ExceptionDescribe();
            throw std::runtime_error("The activity class did not load");
        }
    }

    [[nodiscard]] std::string journal() const
    {
        jobject text =
            env->CallStaticObjectMethod(type, env->GetStaticMethodID(type, "journal", "()Ljava/lang/String;"));
        EXPECT_FALSE(env->ExceptionCheck());
        std::string lines = fromJava(*env, static_cast<jstring>(text));
        env->DeleteLocalRef(text);
        return lines;
    }

    /// The message of the IllegalStateException that it threw, or nothing when it did not throw.
    [[nodiscard]] std::optional<std::string> start(const std::string& dataFolder,
                                                   engine::PixelSize size = {320, 480}) const
    {
        const char* signature = "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;)V";
        env->CallStaticVoidMethod(type, env->GetStaticMethodID(type, "start", signature),
                                  toJava(*env, BUILD_FOLDER "/assets"), toJava(*env, dataFolder), size.width,
                                  size.height, nullptr, nullptr);
        jthrowable thrown = env->ExceptionOccurred();
        if (!thrown)
            return std::nullopt;
        env->ExceptionClear();
        jclass expected = env->FindClass("java/lang/IllegalStateException");
        EXPECT_TRUE(env->IsInstanceOf(thrown, expected));
        jmethodID getMessage = env->GetMethodID(expected, "getMessage", "()Ljava/lang/String;");
        jobject message = env->CallObjectMethod(thrown, getMessage);
        std::string text = fromJava(*env, static_cast<jstring>(message));
        for (jobject local : {message, static_cast<jobject>(expected), static_cast<jobject>(thrown)})
            env->DeleteLocalRef(local);
        return text;
    }

    /// Whether the journal has that line after its first `from` characters within that many seconds.
    [[nodiscard]] bool waitFor(std::string_view line, std::size_t from, std::chrono::seconds patience) const
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (journal().find(line, from) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    void setBroken(bool broken) const
    {
        env->SetStaticBooleanField(type, env->GetStaticFieldID(type, "broken", "Z"), broken);
    }

    void delayServices(int frames) const
    {
        env->SetStaticIntField(type, env->GetStaticFieldID(type, "refusals", "I"), frames);
    }

    JNIEnv* env = nullptr;
    jclass type = nullptr;
};

void click(engine::Vec2 pixel)
{
    for (const Uint32 kind : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.button = {
            .type = kind, .button = SDL_BUTTON_LEFT, .x = static_cast<int>(pixel.x), .y = static_cast<int>(pixel.y)};
        SDL_PushEvent(&event);
    }
}

/// The status that the process ends with when the virtual machine is halted.
constexpr int HALT_STATUS = 42;

/// Starts the game, and halts the virtual machine from another thread once the main menu is up. Nothing waits for the
/// game's thread then: the process ends around it.
[[noreturn]] void haltWhilePlaying(const std::string& dataFolder)
{
    const Activity activity;
    std::thread([] {
        const Activity halting;
        if (!halting.waitFor("Main Menu:Open", 0, 240s))
            std::_Exit(EXIT_FAILURE);
        // The menu checks its saved values in every frame.
        std::this_thread::sleep_for(500ms);
        JNIEnv& env = *halting.env;
        jclass type = env.FindClass("java/lang/Runtime");
        jobject runtime =
            env.CallStaticObjectMethod(type, env.GetStaticMethodID(type, "getRuntime", "()Ljava/lang/Runtime;"));
        env.CallVoidMethod(runtime, env.GetMethodID(type, "halt", "(I)V"), HALT_STATUS);
    }).detach();
    static_cast<void>(activity.start(dataFolder));
    std::_Exit(EXIT_FAILURE); // The game ended before the halt.
}

} // namespace

TEST(JniBridgeTest, CallsAllSixteenMethodsWithTheirArguments)
{
    const Activity activity;
    const std::size_t before = activity.journal().size();
    JniBridge bridge(*activity.env, activity.type);

    bridge.showLocalNotification("Подарок 🐑", 3600, 7);
    bridge.cancelLocalNotification("", 7);
    bridge.cancelActiveNotifications();
    EXPECT_TRUE(bridge.hasInternetConnection());
    EXPECT_TRUE(bridge.canInitSocialServices());
    bridge.openMarketUrl();
    bridge.sendFeedback();
    EXPECT_EQ(bridge.getCountryCode(), "NZ");
    bridge.initAds("app");
    bridge.showRewardedVideo();
    bridge.fetchVideo();
    bridge.resetFocus();
    bridge.initGameAnalytics("game", "secret", 13);
    bridge.sendResourceEvent("Exp", "Token", "BuyToken", 2, 1.5f);
    bridge.sendProgressEvent("Level", "a", "b", 1, 42.25);
    bridge.sendCustomEvent("Share:Twitter", -3);

    EXPECT_EQ(activity.journal().substr(before), R"(showLocalNotification|Подарок 🐑|3600|7
cancelLocalNotification||7
cancelActiveNotifications
hasInternetConnection
canInitSocialServices
openMarketUrl
sendFeedback
getCountryCode
Heyzap_Init|app
Heyzap_ShowRewardedVideo
Heyzap_TryFetchVideo
resetFocus|main
GA_init|game|secret|13
GA_sendResourceEvent|Exp|Token|BuyToken|2|1.5
GA_sendProgressEvent|Level|a|b|1|42.25
GA_sendCustomEvent|Share:Twitter|-3.0
)");
}

TEST(JniBridgeTest, AMethodThatThrowsOrIsMissingAnswersNo)
{
    const Activity activity;
    activity.setBroken(true);
    for (jclass type : {activity.type, activity.env->FindClass("java/lang/Object")}) {
        JniBridge bridge(*activity.env, type);
        bridge.sendCustomEvent("event", 1);
        EXPECT_FALSE(bridge.hasInternetConnection());
        EXPECT_EQ(bridge.getCountryCode(), "");
        EXPECT_FALSE(activity.env->ExceptionCheck());
    }
    activity.setBroken(false);
}

using JavaHostTest = GameFixture;

TEST_F(JavaHostTest, AStartThatFailsThrowsInJava)
{
    const Activity activity;
    EXPECT_THAT(activity.start("/dev/null/data"), Optional(HasSubstr("/dev/null/data")));

    // Too small a window left the text without pixels, and the game crashed drawing its first label.
    for (const engine::PixelSize size : std::initializer_list<engine::PixelSize>{
             {0, 0}, {1, 1}, {-5, 10}, {99, 480}, {320, 99}, {4097, 480}, {INT_MIN, INT_MAX}}) {
        EXPECT_THAT(activity.start(dataFolder(), size), Optional(HasSubstr("100 to 4096")))
            << size.width << "x" << size.height;
    }
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "store.txt"));
}

TEST_F(JavaHostTest, AVideoCompletedOnAnotherThreadPaysOnTheGamesOwn)
{
    // The activity is asked every frame whether the services may start, so holding them back counts frames for the
    // library's game, which runs in real time on a machine of any speed. The menu's first event comes when they start.
    constexpr int FRAMES_UNTIL_BUTTON_RESTS = 100;

    // This program's copy of the game prepares the save and shows where the video button will be.
    windowSize = {320, 480};
    presetExperiencedPlayer();
    presetSaved("free_spin_prize_time", "1");
    boot();
    step(FRAMES_UNTIL_BUTTON_RESTS);
    const engine::Vec2 button = MainMenu::instance->getSideButton(NewButtonType::Video)->convertToWorldSpace({});
    const int crystals = UpgradeManager::instance->getCrystalls();
    shutDown();

    const Activity activity;
    const std::size_t before = activity.journal().size();
    activity.delayServices(FRAMES_UNTIL_BUTTON_RESTS);
    std::jthread player([&] {
        const Activity watched;
        if (watched.waitFor("Main Menu:Open", before, 240s)) {
            click({button.x / 2, 480 - button.y / 2});
            static_cast<void>(watched.waitFor("resetFocus", before, 60s));
        }
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        virtualMachine().DetachCurrentThread();
    });
    EXPECT_EQ(activity.start(dataFolder()), std::nullopt);
    player.join();

    const std::string journal = activity.journal().substr(before);
    EXPECT_THAT(journal, HasSubstr("GA_sendResourceEvent|Crystalls|RewardedVideo|RewardedFreeSpinButton|1|"));
    EXPECT_THAT(journal, HasSubstr("resetFocus|main\n"));
    boot();
    EXPECT_EQ(UpgradeManager::instance->getCrystalls(), crystals + GameConfig::getInstance()->shop().videoButtonReward);
}

TEST(JavaHostExitTest, AHaltWhileTheGameRunsFindsAllThatTheGameUsesInPlace)
{
    // The destructors of statics ran while the game still used them, and freed memory was read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::filesystem::path data = BUILD_FOLDER "/tests/halted game";
    std::filesystem::remove_all(data);
    EXPECT_EXIT(haltWhilePlaying(data), testing::ExitedWithCode(HALT_STATUS),
                Not(AnyOf(HasSubstr("Sanitizer"), HasSubstr("runtime error"))));
    std::filesystem::remove_all(data);
}
