/*
 * Gives engine tests a small running engine that draws off screen, together with matchers and test
 * pictures. The constructor makes a temporary asset folder, launches an empty application and
 * hands the test its scene; the test then adds nodes, steps frames and looks at pixels. Points are
 * given with y upwards, while rows of an image run downwards, so pixelAt turns y over. Complaints
 * gather over the whole life of the engine and fail the test at the end if any are left.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/View.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace engine {

constexpr Color RED{255, 0, 0};
constexpr Color GREEN{0, 255, 0};
constexpr Color BLUE{0, 0, 255};

// GoogleTest finds these printers because they share the namespace of their types. The unary plus
// prints a channel as a number instead of a character.
inline void PrintTo(Color color, std::ostream* out)
{
    *out << "(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

// Allows each channel to be off by 3, so 252 passes for 255 and 251 does not. Alpha is not
// compared.
MATCHER_P(LooksLike, color, "")
{
    const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    return close(arg.r, color.r) && close(arg.g, color.g) && close(arg.b, color.b);
}

MATCHER_P(IsAt, point, "")
{
    return arg.distanceTo(point) < 0.01f;
}

/// The bare engine with an empty scene, off screen, 200 by 200 units at one pixel a unit.
/// Its asset folder is an empty one that the test fills.
class EngineFixture : public testing::Test {
protected:
    static constexpr int SIDE = 200;

    EngineFixture()
    {
        // The string must be writable: mkdtemp replaces the six X characters in place with a
        // unique ending.
        std::string pattern = std::filesystem::temp_directory_path() / "engine-test-XXXXXX";
        folder = mkdtemp(pattern.data());
        // Set before the engine exists, so that complaints during its launch are caught as well.
        setDiagnostics({.onAssertion = [this](auto message, auto) { complaints.emplace_back(message); },
                        .onMissingAsset = [this](auto, auto name) { complaints.emplace_back(name); }});
        host.emplace(EngineSettings{folder, folder / "data", PixelSize{SIDE, SIDE}});
        host->launch(std::make_unique<EmptyApplication>());
        scene = host->getRunningScene();
    }

    ~EngineFixture() override
    {
        // The engine goes first, while the handlers still record what its shutdown complains about
        // and its folder still exists. The handlers hold this fixture's pointer and must be taken
        // out before it dies.
        host.reset();
        setDiagnostics({});
        std::filesystem::remove_all(folder);
        EXPECT_THAT(complaints, testing::IsEmpty());
    }

    void step() { host->step(1.f / 60); }
    void writeAsset(const std::string& name, std::string_view bytes)
    {
        ASSERT_TRUE(writeFileAtomically(folder / name, bytes));
    }

    /// What the screen shows now, at a point in design units.
    Color pixelAt(int x, int y) { return host->takeScreenshot().at(x, SIDE - 1 - y); }

    static Sprite* spriteOf(const Image& image)
    {
        Sprite* sprite = Sprite::create();
        sprite->setTexture(make<Texture>(image));
        return sprite;
    }

    static Sprite* block(Color color, Vec2 position, PixelSize size = {40, 40})
    {
        // The image holds colours already multiplied by their alpha: a red of 255 at alpha 128 is
        // stored as about 128.
        Sprite* sprite = spriteOf(Image(size, color.premultiplied()));
        sprite->setPosition(position);
        return sprite;
    }

    /// 40 by 40: red at the top left, green at the top right, blue below.
    static Image flag()
    {
        // The corners differ, so a picture that is flipped or turned the wrong way shows it.
        Image image({40, 40}, BLUE);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x)
                image.at(x, y) = x < 20 ? RED : GREEN;
        }
        return image;
    }

    std::filesystem::path folder;
    // Optional, so that it can start after the folder is made and end before the folder is
    // removed.
    std::optional<Engine> host;
    // Belongs to the engine and is valid only as long as host holds one.
    Scene* scene = nullptr;
    /// Assertions and missing assets; a test takes out those it expects.
    std::vector<std::string> complaints;

private:
    class EmptyApplication : public Application {
        [[nodiscard]] GLContextAttributes getGLContextAttributes() const override { return {}; }
        // The scene has to run by the time launch returns, because the fixture asks for it right
        // afterwards.
        bool onLaunched() override
        {
            Engine::current().createView("test");
            Engine::current().runScene(Scene::create());
            return true;
        }
        void onEnterBackground() override { Engine::current().stopFrames(); }
        void onEnterForeground() override { Engine::current().startFrames(); }
    };
};

} // namespace engine
