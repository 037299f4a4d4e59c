#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <vector>

/// One source of screen shake.
class ShakeGenerator {
public:
    virtual ~ShakeGenerator() = default;

    /// Advances and returns how far it shifts the picture now.
    virtual engine::Vec2 generateShift(float step) = 0;

    bool finished = false;
};

/// A jolt along (x, y) that swings back and forth, each swing half as far and twice as long as the last.
class ExplosionShake : public ShakeGenerator {
public:
    ExplosionShake(float x, float y);

    engine::Vec2 generateShift(float step) override;

private:
    engine::Vec2 m_amplitude;
    float m_period;
    float m_timeLeft;
};

/// Sums the running shakes into the shift with which the level is drawn. The root scene owns it.
class ShakeManager {
public:
    static inline ShakeManager* instance = nullptr;

    ShakeManager();
    ~ShakeManager();
    ShakeManager(const ShakeManager&) = delete;
    ShakeManager& operator=(const ShakeManager&) = delete;

    void addShake(std::unique_ptr<ShakeGenerator> generator) { m_generators.push_back(std::move(generator)); }
    engine::Vec2 generateShift(float step);
    [[nodiscard]] engine::Vec2 getShift() const { return m_shift; }
    void clearAll();

private:
    std::vector<std::unique_ptr<ShakeGenerator>> m_generators;
    engine::Vec2 m_shift;
};
