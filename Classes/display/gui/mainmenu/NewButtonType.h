#pragma once

/// What a side button leads to. Menu is the result screen's way back to the main menu.
enum class NewButtonType { Shop, Wheel, Potions, Menu, Video };
