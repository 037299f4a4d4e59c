#pragma once

#include "GameEnvironment.h"
#include "engine/core/Application.h"

#include <memory>

class GameConfig;

/// The game as its host sees it. At launch it loads the configuration, sets up the view and the art set, and starts the
/// root scene, which does everything else.
class GameApplication : public engine::Application {
public:
    static inline GameApplication* instance = nullptr;

    explicit GameApplication(GameEnvironment environment);
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;
    ~GameApplication() override;

    [[nodiscard]] const GameEnvironment& environment() const { return m_environment; }

    [[nodiscard]] engine::GLContextAttributes getGLContextAttributes() const override;
    bool onLaunched() override;
    /// Stops the frames and the sound, and pauses a run in progress.
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    GameEnvironment m_environment;
    std::unique_ptr<GameConfig> m_config;
};
