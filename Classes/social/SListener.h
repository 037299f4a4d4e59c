#pragma once

#include "platform/SharePlugin.h"
#include "social/MainThread.h"

/// Hears, on any thread, how a post through the share plug-in is getting on. It logs every state and reports a success.
class SListener : public platform::ShareListener {
public:
    void onShareState(const platform::ShareAnswer& answer) override;

private:
    MainThread m_mainThread;
};
