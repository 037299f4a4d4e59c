// What the scene graph and the batcher cost: the same spinning sprites drawn by the engine, by a bare GL loop
// with one draw call, and by SDL's own renderer. The three take turns frame by frame, so that they share any noise.

#include "Measuring.h"

#include "engine/core/Engine.h"
#include "engine/core/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <numbers>
#include <random>

using namespace engine;

namespace {

constexpr PixelSize SCREEN{640, 960};
// Four vertices each make 20000, which the 16-bit indices of BareSprites can still address; beyond
// 16384 sprites they would wrap.
constexpr int SPRITE_COUNT = 5000;
constexpr int SPRITE_SIDE = 16;
constexpr int FRAMES = 400;
constexpr Color SPRITE_COLOR{160, 120, 40, 200};

std::vector<Vec2> scatter()
{
    // With a fixed seed the generator repeats its sequence, so that two runs draw the same layout.
    std::mt19937 generator(1);
    std::uniform_real_distribution<float> unit;
    std::vector<Vec2> positions(SPRITE_COUNT);
    for (Vec2& position : positions)
        position = {unit(generator) * SCREEN.width, unit(generator) * SCREEN.height};
    return positions;
}

float angleOf(std::size_t sprite, int frame)
{
    // Degrees, from 0 to 359: sprite 10 in frame 100 gets (70 + 300) % 360 = 10. Each sprite turns
    // by 3 degrees a frame.
    return static_cast<float>((sprite * 7 + static_cast<std::size_t>(frame) * 3) % 360);
}

class EngineSprites {
public:
    EngineSprites(const std::vector<Vec2>& positions, Texture* texture)
    {
        Scene* scene = Scene::create();
        for (const Vec2 position : positions) {
            Sprite* sprite = m_sprites.emplace_back(scene->addChild(Sprite::create()));
            sprite->setTexture(texture);
            sprite->setPosition(position);
        }
        Engine::current().runScene(scene);
    }

    void draw(int frame)
    {
        for (std::size_t i = 0; i < m_sprites.size(); ++i)
            m_sprites[i]->setRotation(angleOf(i, frame));
        Engine::current().step(1.f / 60);
    }

private:
    std::vector<Sprite*> m_sprites;
};

// The baseline: corners worked out on the CPU, uploaded in one go. A GL context must be current
// before it is made, and the positions are only referenced, so they must outlive it.
class BareSprites {
public:
    BareSprites(const std::vector<Vec2>& positions, Texture* texture)
        : m_positions(positions), m_quads(positions.size()), m_texture(texture)
    {
        std::vector<GLushort> indices;
        // The quads are counted here by SPRITE_COUNT and elsewhere by positions.size(), so the two
        // must agree.
        for (int quad = 0; quad < SPRITE_COUNT; ++quad) {
            // Two triangles that share the diagonal from corner 1 to corner 2: quad 1 gets 4, 5,
            // 6, 6, 5, 7.
            for (const int corner : {0, 1, 2, 2, 1, 3})
                indices.push_back(static_cast<GLushort>(4 * quad + corner));
        }
        glGenBuffers(1, &m_vertexBuffer);
        glGenBuffers(1, &m_indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    }

    void draw(int frame)
    {
        for (std::size_t i = 0; i < m_quads.size(); ++i) {
            // y points up here, so the minus sign turns the sprites clockwise, as SDL does with
            // the same angle.
            const float radians = -angleOf(i, frame) * std::numbers::pi_v<float> / 180;
            // Half a side along the sprite's own x axis; up is the same vector after a quarter
            // turn. At angle 0 they are (8, 0) and (0, 8).
            const Vec2 across = Vec2{std::cos(radians), std::sin(radians)} * (SPRITE_SIDE / 2.f);
            const Vec2 up{-across.y, across.x};
            const Vec2 center = m_positions[i];
            m_quads[i] = {{{center - across - up, {0, 1}},
                           {center + across - up, {1, 1}},
                           {center - across + up, {0, 0}},
                           {center + across + up, {1, 0}}}};
        }

        glClear(GL_COLOR_BUFFER_BIT);
        // Scale and offset from pixels to clip space: x = 640 gives 640 * 2 / 640 - 1 = 1, and x =
        // 0 gives -1.
        m_program->use({2.f / SCREEN.width, 2.f / SCREEN.height, -1, -1});
        glBindTexture(GL_TEXTURE_2D, m_texture->getHandle());
        // Bound anew in each frame, since the engine draws in the same context in between. The
        // vertex buffer has to be bound before pointAttribute, because glVertexAttribPointer
        // records the buffer bound at that moment.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, m_quads.size() * sizeof(Quad), m_quads.data(), GL_STREAM_DRAW);
        pointAttribute(Program::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
        pointAttribute(Program::TEX_COORD, 2, GL_FLOAT, offsetof(Vertex, uv));
        pointAttribute(Program::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        glDrawElements(GL_TRIANGLES, 6 * SPRITE_COUNT, GL_UNSIGNED_SHORT, nullptr);
        window().present();
    }

private:
    static void pointAttribute(GLuint attribute, int count, GLenum type, std::size_t offset)
    {
        // Bytes are normalized and floats are not: a color byte of 160 reaches the shader as 160 /
        // 255, about 0.63.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    }

    const std::vector<Vec2>& m_positions;
    std::vector<Quad> m_quads;
    Ref<Texture> m_texture;
    Ref<Program> m_program = Ref<Program>::make();
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
};

/// In a window and a context of its own.
class SdlSprites {
public:
    SdlSprites(const std::vector<Vec2>& positions, const Image& picture) : m_positions(positions)
    {
        // SDL reads the driver and batching hints when it creates the renderer, and the scale
        // quality when it creates the texture, so they come first.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        m_window = SDL_CreateWindow("", 0, 0, SCREEN.width, SCREEN.height, SDL_WINDOW_OPENGL);
        m_renderer = SDL_CreateRenderer(m_window, -1, 0);
        m_texture =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SPRITE_SIDE, SPRITE_SIDE);
        SDL_UpdateTexture(m_texture, nullptr, picture.pixels().data(), SPRITE_SIDE * sizeof(Color));
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    }

    ~SdlSprites()
    {
        // Frees the texture too, and has to come before its window goes.
        SDL_DestroyRenderer(m_renderer);
        SDL_DestroyWindow(m_window);
    }

    void draw(int frame)
    {
        SDL_RenderClear(m_renderer);
        for (std::size_t i = 0; i < m_positions.size(); ++i) {
            // SDL places a sprite by its top left corner, hence half a side off the center; the
            // null center below turns it about its middle.
            const SDL_FRect place{m_positions[i].x - SPRITE_SIDE / 2.f, m_positions[i].y - SPRITE_SIDE / 2.f,
                                  SPRITE_SIDE, SPRITE_SIDE};
            SDL_RenderCopyExF(m_renderer, m_texture, nullptr, &place, angleOf(i, frame), nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(m_renderer);
    }

private:
    const std::vector<Vec2>& m_positions;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
};

/// The frame times of one way of drawing, in the GL context that was current when this was made.
class Timing {
public:
    template <typename Sprites>
    void measure(Sprites& sprites, int frame)
    {
        // Outside the timed part, so that the switch itself is not counted.
        SDL_GL_MakeCurrent(m_window, m_context);
        m_samples.push_back(bench::millisecondsOf([&] {
            sprites.draw(frame);
            glFinish();
        }));
    }

    [[nodiscard]] double median() const { return bench::percentile(m_samples, 50); }

private:
    // Window and context are both taken at construction, so a Timing has to be made while the
    // context of its sprites is current.
    SDL_Window* m_window = SDL_GL_GetCurrentWindow();
    SDL_GLContext m_context = SDL_GL_GetCurrentContext();
    std::vector<double> m_samples;
};

} // namespace

int main()
{
    bench::runHeadless();
    const auto anywhere = std::filesystem::temp_directory_path() / "brackenfold-sprite-benchmark";
    std::filesystem::create_directories(anywhere);
    Engine host({anywhere, anywhere, SCREEN});
    host.createView("sprites");

    const std::vector<Vec2> positions = scatter();
    const Image picture({SPRITE_SIDE, SPRITE_SIDE}, SPRITE_COLOR);
    Texture* texture = make<Texture>(picture);
    EngineSprites engineSprites(positions, texture);
    BareSprites bareSprites(positions, texture);
    Timing engineTiming;
    Timing bareTiming;
    // Creating SDL's renderer makes its own context current. That is why the two timings for the
    // engine's context stand above it and SDL's own below.
    SdlSprites sdlSprites(positions, picture);
    Timing sdlTiming;

    for (int frame = 0; frame < FRAMES; ++frame) {
        sdlTiming.measure(sdlSprites, frame);
        // Whoever follows a change of context starts with cold caches.
        if (frame % 2 == 0)
            engineTiming.measure(engineSprites, frame);
        // Even frames go SDL, engine, bare and odd ones SDL, bare, engine, so the place after the
        // switch falls to each of the two 200 times.
        bareTiming.measure(bareSprites, frame);
        if (frame % 2 != 0)
            engineTiming.measure(engineSprites, frame);
    }

    bench::report("bare_gl_ms", bareTiming.median());
    bench::report("sprites_draw_calls", renderer().getStats().drawCalls);
    bench::report("sprites_vs_bare_gl", engineTiming.median() / bareTiming.median());
    bench::report("sdl_renderer_vs_bare_gl", sdlTiming.median() / bareTiming.median());
    std::filesystem::remove_all(anywhere);
}
