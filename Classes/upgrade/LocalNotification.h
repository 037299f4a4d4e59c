#pragma once

#include <string>

/// Books and cancels the reminders that the device shows while the game is closed.
namespace LocalNotification {

void show(const std::string& message, int seconds, int tag);
void cancel(const std::string& message, int tag);
/// Removes every shown or pending notification.
void cancelActiveNotifications();

} // namespace LocalNotification
