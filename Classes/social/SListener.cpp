/*
 * Turns the share plug-in's callbacks into log lines and, for a success, an analytics event. The
 * callback itself only posts a task, so logging and reporting both happen where m_mainThread runs
 * its tasks.
 */
#include "social/SListener.h"

#include "engine/core/Log.h"
#include "social/SocialEvent.h"

using engine::log;
using platform::ShareState;

namespace {

void logShareState(const platform::ShareAnswer& answer)
{
    const int target = static_cast<int>(answer.target);
    // Only a failure carries an error text into the log, and only the panel states log the target.
    // A value outside the known states still leaves a line through the default branch.
    switch (answer.state) {
    case ShareState::None: log("SharePlugin::onShareState none"); break;
    case ShareState::Unknown: log("SharePlugin::onShareState unkonw"); break;
    case ShareState::Begin: log("SharePlugin::onShareState begin"); break;
    case ShareState::Success: log("SharePlugin::onShareState success"); break;
    case ShareState::Fail: log("SharePlugin::onShareState fail, error:%s", answer.error.c_str()); break;
    case ShareState::Cancelled: log("SharePlugin::onShareState cancelled"); break;
    case ShareState::PanelShown: log("SharePlugin::onShareState show pancel %d", target); break;
    case ShareState::PanelItemSelected: log("SharePlugin::onShareState show pancel selected %d", target); break;
    case ShareState::PanelCancelled: log("SharePlugin::onShareState show pancel cancelled %d", target); break;
    default: log("SharePlugin::onShareState"); break;
    }
}

} // namespace

void SListener::onShareState(const platform::ShareAnswer& answer)
{
    // The answer is captured by copy because the task may run after the callback has returned and
    // the plug-in's reference has ended.
    m_mainThread.post([answer] {
        logShareState(answer);
        if (answer.state == ShareState::Success)
            reportEvent("success", "Share", "Twitter");
    });
}
