/*
 * Carries the game's calls to static Java methods, and Java's news of a video back to the game. An
 * outgoing call goes through call() or ask(), or through getCountryCode() for a text; these open a
 * StaticCall, which finds the method and afterwards clears up references and exceptions. News
 * comes in through static functions, perhaps on another thread, and reaches the listener under a
 * mutex. Text is converted between UTF-8 and UTF-16 on the way.
 */
#include "apps/jni/JniBridge.h"

#include "engine/core/Log.h"

#include <utf8.h>

#include <mutex>
#include <vector>

namespace {

// Held during the callbacks too, so once setVideoListener(nullptr) returns, no callback is still
// using the old listener. It is not recursive: a listener must not call setVideoListener() from
// within a callback.
std::mutex videoListenerMutex;
// Outside the class because Java's native methods have no bridge at hand.
platform::VideoListener* videoListener = nullptr;

/// One call of a static method. It drops the local references made meanwhile, which would otherwise pile up for as
/// long as the game runs, and clears whatever Java threw.
class StaticCall {
public:
    // Without a frame there is no lookup, as the failed push has left an exception pending. A
    // method that is not found gives null and leaves an exception as well.
    StaticCall(JNIEnv& env, jclass owner, const char* name, const char* signature)
        : m_env(env),
          m_name(name),
          m_framePushed(env.PushLocalFrame(MAX_LOCAL_REFERENCES) == JNI_OK),
          m_method(m_framePushed ? env.GetStaticMethodID(owner, name, signature) : nullptr)
    {}
    // A copy would pop the same frame a second time.
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    ~StaticCall()
    {
        if (failed()) {
            // Left pending, the exception would make most further JNI calls invalid and would
            // surface in Java later.
            m_env.ExceptionClear();
            engine::log("The Java method %s is missing or has thrown", m_name);
        }
        // Popping a frame that was never pushed would drop the caller's references. Null means
        // that no reference is carried out of the frame.
        if (m_framePushed)
            m_env.PopLocalFrame(nullptr);
    }

    /// Null when there is no such method.
    [[nodiscard]] jmethodID method() const { return m_method; }
    // True for a missing method too, because the lookup itself throws.
    [[nodiscard]] bool failed() const { return m_env.ExceptionCheck(); }

private:
    // Room for the strings of one call and its result; the calls here pass three strings at most.
    static constexpr jint MAX_LOCAL_REFERENCES = 8;

    JNIEnv& m_env;
    // Not copied, so it must outlive the call. The names passed here are literals.
    const char* m_name;
    // Must stay declared before m_method, whose initialiser reads it.
    bool m_framePushed;
    jmethodID m_method;
};

// Makes a Java string of a std::string and passes a number through as it is. The new string is a
// local reference, which the frame of the surrounding StaticCall drops.
template <typename Value>
auto argument(JNIEnv& env, const Value& value)
{
    if constexpr (std::is_same_v<Value, std::string>)
        return toJava(env, value);
    else
        return value;
}

} // namespace

jstring toJava(JNIEnv& env, const std::string& text)
{
    std::string valid;
    // utf8to16() throws on malformed text, so bad bytes are first replaced by the replacement
    // character. A character beyond the basic plane then becomes two units: U+1F600 gives D83D and
    // DE00.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::vector<jchar> units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    units.push_back(0); // So that an empty text has an address too.
    // The added zero is not part of the string: "abc" makes four units and a length of 3.
    return env.NewString(units.data(), static_cast<jsize>(units.size() - 1));
}

std::string fromJava(JNIEnv& env, jstring text)
{
    if (!text)
        return {};

    std::vector<jchar> units(env.GetStringLength(text));
    // Copies the units, so there is nothing to release afterwards. The length counts UTF-16 units,
    // not characters.
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::string result;
    // The result grows as the conversion proceeds, so what stood before an unpaired surrogate is
    // kept.
    try {
        utf8::utf16to8(units.begin(), units.end(), std::back_inserter(result));
    } catch (const utf8::invalid_utf16&) {
        engine::log("A Java string has half a character; the rest of it is dropped");
    }
    return result;
}

// The signature must match the arguments in number, order and type, as neither the compiler nor
// JNI's variadic call checks it.
template <typename... Args>
void JniBridge::call(const char* name, const char* signature, const Args&... args)
{
    // Opened before the arguments are converted, so that their strings land in its frame.
    const StaticCall call(m_env, m_activity, name, signature);
    if (call.method())
        m_env.CallStaticVoidMethod(m_activity, call.method(), argument(m_env, args)...);
}

bool JniBridge::ask(const char* name)
{
    const StaticCall call(m_env, m_activity, name, "()Z");
    // The order counts: without a method nothing is called, and failed() is asked after the call,
    // since the value from a method that threw means nothing.
    return call.method() && m_env.CallStaticBooleanMethod(m_activity, call.method()) == JNI_TRUE && !call.failed();
}

void JniBridge::setVideoListener(platform::VideoListener* listener)
{
    const std::scoped_lock lock(videoListenerMutex);
    videoListener = listener;
}

void JniBridge::onVideoCompleted()
{
    const std::scoped_lock lock(videoListenerMutex);
    if (videoListener)
        videoListener->onVideoCompleted();
}

void JniBridge::onVideoFail()
{
    const std::scoped_lock lock(videoListenerMutex);
    if (videoListener)
        videoListener->onVideoFail();
}

void JniBridge::showLocalNotification(const std::string& text, int delaySeconds, int id)
{
    call("showLocalNotification", "(Ljava/lang/String;II)V", text, delaySeconds, id);
}

void JniBridge::cancelLocalNotification(const std::string& text, int id)
{
    call("cancelLocalNotification", "(Ljava/lang/String;I)V", text, id);
}

void JniBridge::cancelActiveNotifications()
{
    call("cancelActiveNotifications", "()V");
}

bool JniBridge::hasInternetConnection()
{
    return ask("hasInternetConnection");
}

bool JniBridge::canInitSocialServices()
{
    return ask("canInitSocialServices");
}

std::string JniBridge::getCountryCode()
{
    const StaticCall call(m_env, m_activity, "getCountryCode", "()Ljava/lang/String;");
    jobject code = call.method() ? m_env.CallStaticObjectMethod(m_activity, call.method()) : nullptr;
    // The exception is checked first because fromJava() makes JNI calls of its own. The text is
    // copied before the frame, and the reference with it, goes. A null from Java gives an empty
    // text.
    return call.failed() ? "" : fromJava(m_env, static_cast<jstring>(code));
}

void JniBridge::openMarketUrl()
{
    call("openMarketUrl", "()V");
}

void JniBridge::sendFeedback()
{
    call("sendFeedback", "()V");
}

void JniBridge::resetFocus()
{
    call("resetFocus", "()V");
}

void JniBridge::initAds(const std::string& appId)
{
    // Here and in the calls below, the name is the Java method's and differs from the C++ one; a
    // change on one side needs the same on the other.
    call("Heyzap_Init", "(Ljava/lang/String;)V", appId);
}

void JniBridge::showRewardedVideo()
{
    call("Heyzap_ShowRewardedVideo", "()V");
}

void JniBridge::fetchVideo()
{
    call("Heyzap_TryFetchVideo", "()V");
}

void JniBridge::initGameAnalytics(const std::string& gameKey, const std::string& secretKey, int build)
{
    call("GA_init", "(Ljava/lang/String;Ljava/lang/String;I)V", gameKey, secretKey, build);
}

void JniBridge::sendResourceEvent(const std::string& currency, const std::string& itemType, const std::string& itemId,
                                  int flow, float amount)
{
    call("GA_sendResourceEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IF)V", currency, itemType,
         itemId, flow, amount);
}

void JniBridge::sendProgressEvent(const std::string& progression1, const std::string& progression2,
                                  const std::string& progression3, int status, double score)
{
    call("GA_sendProgressEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ID)V", progression1,
         progression2, progression3, status, score);
}

void JniBridge::sendCustomEvent(const std::string& eventId, double value)
{
    call("GA_sendCustomEvent", "(Ljava/lang/String;D)V", eventId, value);
}
