#pragma once

/// Strips fill the band at the top of the screen; banners come below them and win a touch on both.
enum class NotificationMessageLayer { Strips, Banners };

/// The numbers are reported with the messages' events.
enum class NotificationMessageType { Friend, Achievement, Bonus, Prize };
