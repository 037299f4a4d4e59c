#include "display/gui/shop/ItemLineSlot.h"

constexpr float HAT_TILT = -19.7819f;

// Where each item's pivot goes, from the middle of a cell and in the units of the animation files (2.4 to a design
// unit, y pointing down); then its rotation and its scale, which the cell multiplies by 0.58.
const std::array<std::array<SlotTransform, ItemRules::LAST_ITEM>, 2> ItemLineSlot::slotTransofrms{{
    {{
        // Hats
        {4.4f, 51.6f, HAT_TILT, 1.3165f, 1.3165f},  // 1 party
        {26.9f, 55.2f, HAT_TILT, 1.41f, 1.41f},     // 2 chef
        {2, 48.9f, HAT_TILT, 1.25f, 1.25f},         // 3 wizard
        {8.5f, 27.1f, HAT_TILT, 1.18f, 1.18f},      // 4 pirate
        {21.6f, 55.5f, HAT_TILT, 1.38f, 1.38f},     // 5 rocker
        {-6.2f, 23.2f, HAT_TILT, 1.16f, 1.16f},     // 6 samurai
        {24.8f, 41.5f, HAT_TILT, 1.41f, 1.41f},     // 7 king
        {-8.1f, 2.9f, HAT_TILT, 1.21f, 1.21f},      // 8 fisher
        {13, 24.6f, HAT_TILT, 1.11f, 1.11f},        // 9 sheriff
        {-4.9f, -11.5f, HAT_TILT, 1.34f, 1.34f},    // 10 aviator
        {9.2f, 43.1f, HAT_TILT, 1.15f, 1.15f},      // 11 jester
        {4.2f, 59.3f, HAT_TILT, 1.36f, 1.36f},      // 12 magician
        {-3.8f, 29.2f, HAT_TILT, 1.40f, 1.40f},     // 13 painter
        {-2.8f, 13.5f, HAT_TILT, 1.21f, 1.21f},     // 14 detective
        {8.8f, 45.8f, HAT_TILT, 1.10f, 1.10f},      // 15 musketeer
        {2.5f, 8.1f, HAT_TILT, 1.13f, 1.13f},       // 16 farmer
        {1.6f, 22.8f, HAT_TILT, 1.46f, 1.46f},      // 17 builder
        {27.6f, 47.6f, HAT_TILT, 1.14f, 1.14f},     // 18 viking
        {25.5f, 38.1f, HAT_TILT, 1.39f, 1.39f},     // 19 honey
        {-6, 10.5f, HAT_TILT, 1.21f, 1.21f},        // 20 firefighter
        {-22.2f, 31.7f, HAT_TILT, 1.26f, 1.26f},    // 21 sleepyhead
        {-8, -3.8f, HAT_TILT, 1.31f, 1.31f},        // 22 lumberjack
        {-4.8f, 31.7f, HAT_TILT, 1.17f, 1.17f},     // 23 knight
        {0, 5.3f, HAT_TILT, 1.45f, 1.45f},          // 24 hockey
        {14.4f, 49.7f, HAT_TILT, 1.7716f, 1.7716f}, // 25 superfan
        {20.7f, 47.9f, HAT_TILT, 1.46f, 1.46f},     // 26 messenger
        {-12, -44, -6, 1.32f, 1.32f},               // 27 pharaoh
        {6.9f, 26.9f, HAT_TILT, 1.23f, 1.23f},      // 28 mushroomer
        {5.4f, 45.2f, HAT_TILT, 1.59f, 1.59f},      // 29 snow-day
        {0.5f, 34.1f, HAT_TILT, 1.17f, 1.17f},      // 30 forest-spirit
    }},
    {{
        // Hand-held items
        {-74.2f, 54.5f, 45, 1.47f, 1.47f},  // 1 party
        {-61.1f, 51, 45, 1.64f, 1.64f},     // 2 chef
        {-49, 39.4f, 45, 1.39f, 1.39f},     // 3 wizard
        {-59.8f, 41.9f, 45, 1.54f, 1.54f},  // 4 pirate
        {-51.6f, 37.8f, 45, 1.36f, 1.36f},  // 5 rocker
        {-48.7f, 24.2f, 20, 1.44f, 1.44f},  // 6 samurai
        {-52.9f, 46.4f, 45, 1.55f, 1.55f},  // 7 king
        {-59.4f, 48.7f, 20, 1.48f, 1.48f},  // 8 fisher
        {-53.1f, 39.5f, 45, 1.33f, 1.33f},  // 9 sheriff
        {-16, 60.1f, 0, 1.43f, 1.43f},      // 10 aviator
        {-53.9f, 47.8f, 45, 1.62f, 1.62f},  // 11 jester
        {-63.5f, 52.6f, 45, 1.56f, 1.56f},  // 12 magician
        {-46.1f, 49.7f, 20, 1.63f, 1.63f},  // 13 painter
        {-56, 49.5f, 45, 1.64f, 1.64f},     // 14 detective
        {-59.9f, 53.9f, 45, 1.59f, 1.59f},  // 15 musketeer
        {-50.8f, 44.6f, 45, 1.34f, 1.34f},  // 16 farmer
        {-58.6f, 37.5f, 45, 1.48f, 1.48f},  // 17 builder
        {-61.6f, 32.7f, 45, 1.32f, 1.32f},  // 18 viking
        {-56, 49.5f, 45, 1.64f, 1.64f},     // 19 honey
        {-42.9f, 34.4f, 20, 1.51f, 1.51f},  // 20 firefighter
        {-38.2f, 65.2f, 20, 1.64f, 1.64f},  // 21 sleepyhead
        {-58.1f, 44, 45, 1.54f, 1.54f},     // 22 lumberjack
        {-55.8f, 49.8f, 45, 1.59f, 1.59f},  // 23 knight
        {-53.2f, 40.7f, 20, 1.27f, 1.27f},  // 24 hockey
        {0.1f, -39.1f, 0, 1.73f, 1.73f},    // 25 superfan
        {-34.4f, -15.2f, 0, 1.59f, 1.59f},  // 26 messenger
        {-12, -44, -6, 1.32f, 1.32f},       // 27 pharaoh
        {-17.1f, -52.5f, 0, 1.59f, 1.59f},  // 28 mushroomer
        {-22.1f, -38.3f, 15, 1.59f, 1.59f}, // 29 snow-day
        {-3.6f, -35.9f, 0, 1.42f, 1.42f},   // 30 forest-spirit
    }},
}};
