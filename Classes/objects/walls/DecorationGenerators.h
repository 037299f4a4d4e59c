#pragma once

#include "utils/MinMaxData.h"

#include <string>
#include <vector>

class BackDecoration;

/// Feeds the level with decorations from below the screen.
class BaseBackDecorationGenerator {
public:
    virtual ~BaseBackDecorationGenerator() = default;

    /// The backdrop has moved on by this distance.
    virtual void advance(float distance) = 0;
};

struct BackDecorationData {
    std::vector<std::string> spriteNames;
    MinMaxData z;        ///< From the farthest to the nearest,
    MinMaxData speed;    ///< and their speeds.
    MinMaxData distance; ///< Between one decoration and the next.
};

/// Scatters props along both sides of the shaft, at random depths. It starts with the screen full of them.
class BackDecorationGenerator : public BaseBackDecorationGenerator {
public:
    explicit BackDecorationGenerator(BackDecorationData data);

    void advance(float distance) override;

private:
    void spawnDecoration(float y) const;

    BackDecorationData m_data;
    float m_distanceLeft = -1;
};

/// Keeps an endless column of one picture down the middle of the shaft.
class ConstantDecorationGenerator : public BaseBackDecorationGenerator {
public:
    ConstantDecorationGenerator(std::string spriteName, float speed, int z);

    void advance(float distance) override;

private:
    void spawnDecoration(float y);

    std::string m_spriteName;
    float m_speed;
    int m_z;
    float m_tileStep;
    BackDecoration* m_last = nullptr; ///< The lowest tile, which is kept alive.
};
