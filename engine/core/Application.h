#pragma once

namespace engine {

/// The bits per pixel that an application wants of its GL context.
struct GLContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

/// What the engine tells a game about the life of the process.
class Application {
public:
    virtual ~Application() = default;

    [[nodiscard]] virtual GLContextAttributes getGLContextAttributes() const = 0;

    /// The moment to create the view and run the first scene.
    virtual bool onLaunched() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace engine
