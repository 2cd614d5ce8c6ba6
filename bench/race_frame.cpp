// One race-like frame (720 tiles, 2,000 objects, 20 turned cars, 1,500
// tinted particles, 10,000 scaled raindrops) drawn on the OpenGL window at
// 800x600 with vsync off: once through the platform layer and once by
// calling SDL's renderer directly, so the layer's cost shows as the ratio.
// Needs a display (run under Xvfb with DISPLAY set); stops with a message
// without one or when the OpenGL window does not open.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/draw.hpp"
#include "platform/graphics.hpp"
#include "platform/render_context.hpp"

#include "bench_support.hpp"

namespace {

struct Sprite {
    float x, y, rotation, scale;
    int kind;
    Uint8 r, g, b;
    float alpha;
};

// A picture with a little texture so the renderer samples real pixels.
platform::Pixmap Picture(int width, int height, int seed) {
    platform::Pixmap pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.WritePixel(x, y,
                              platform::MakeArgb((x * 7 + seed * 40) & 255, (y * 5 + seed * 20) & 255,
                                                 (x ^ y) * 3 & 255, 255));
    return pixels;
}

struct Scene {
    std::vector<platform::Pixmap> tile_pictures, object_pictures;
    platform::Pixmap car_picture = Picture(48, 24, 3), spark_picture = Picture(8, 8, 5),
                     drop_picture = Picture(4, 16, 7);
    std::vector<Sprite> tiles, objects, cars, particles, drops;

    Scene() {
        std::mt19937 random(12345);
        auto uniform = [&](float low, float high) {
            return std::uniform_real_distribution<float>(low, high)(random);
        };
        for (int i = 0; i < 16; ++i) tile_pictures.push_back(Picture(64, 64, i));
        for (int i = 0; i < 8; ++i) object_pictures.push_back(Picture(32, 32, i + 16));
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 30; ++x)
                tiles.push_back({x * 27.0f, y * 25.0f, 0, 0.42f, (x / 3 + y / 2) % 16, 255, 255, 255, 1});
        for (int i = 0; i < 2000; ++i)
            objects.push_back({uniform(0, 800), uniform(0, 600), float(int(uniform(0, 4)) * 90), 0.5f,
                               (i / 10) % 8, 255, 255, 255, 1});
        for (int i = 0; i < 20; ++i)
            cars.push_back({uniform(100, 700), uniform(100, 500), uniform(0, 360), 1, 0,
                            Uint8(uniform(80, 255)), Uint8(uniform(80, 255)), Uint8(uniform(80, 255)), 1});
        for (int i = 0; i < 1500; ++i)
            particles.push_back({uniform(0, 800), uniform(0, 600), 0, uniform(0.5f, 1.5f), 0,
                                 Uint8(uniform(0, 255)), Uint8(uniform(0, 255)), Uint8(uniform(0, 255)),
                                 uniform(0.2f, 1)});
        for (int i = 0; i < 10000; ++i)
            drops.push_back(
                {uniform(0, 800), uniform(0, 600), 0, uniform(0.2f, 1.2f), 0, 255, 255, 255, 0.5f});
    }
};

const Scene& TheScene() {
    static const Scene scene;
    return scene;
}

void OpenBenchWindow() {
    if (std::getenv("DISPLAY") == nullptr) bench::Fail("needs a display: run it under Xvfb with DISPLAY set");
    platform::SetGraphicsDriver(platform::GraphicsBackend::OpenGL);
    if (!platform::OpenWindow(800, 600)) bench::Fail("the OpenGL window at 800x600 does not open");
}

void PlatformFrame(benchmark::State& state) {
    OpenBenchWindow();
    using namespace platform;
    const Scene& scene = TheScene();
    std::vector<ImageRef> tiles, objects;
    for (const Pixmap& p : scene.tile_pictures) tiles.push_back(LoadImage(p));
    for (const Pixmap& p : scene.object_pictures) objects.push_back(LoadImage(p));
    const ImageRef car = LoadImage(scene.car_picture), spark = LoadImage(scene.spark_picture),
                   drop = LoadImage(scene.drop_picture);
    MidHandleImage(car);
    MidHandleImage(spark);
    for (const ImageRef& object : objects) MidHandleImage(object);
    for (auto _ : state) {
        ResetDrawState();
        Cls();
        SetScale(0.42f, 0.42f);
        for (const Sprite& s : scene.tiles) DrawImage(tiles[s.kind], s.x, s.y);
        SetScale(0.5f, 0.5f);
        for (const Sprite& s : scene.objects) {
            SetRotation(s.rotation);
            DrawImage(objects[s.kind], s.x, s.y);
        }
        SetScale(1, 1);
        for (const Sprite& s : scene.cars) {
            SetRotation(s.rotation);
            SetColor(s.r, s.g, s.b);
            DrawImage(car, s.x, s.y);
        }
        SetRotation(0);
        for (const Sprite& s : scene.particles) {
            SetColor(s.r, s.g, s.b);
            SetAlpha(s.alpha);
            SetScale(s.scale, s.scale);
            DrawImage(spark, s.x, s.y);
        }
        SetColor(255, 255, 255);
        SetAlpha(0.5f);
        for (const Sprite& s : scene.drops) {
            SetScale(s.scale, s.scale);
            DrawImage(drop, s.x, s.y);
        }
        Flip(false);
    }
}

void DirectFrame(benchmark::State& state) {
    OpenBenchWindow();
    platform::Flip(false);  // vsync off, as for the layer
    SDL_Renderer* renderer = platform::detail::Renderer();
    const Scene& scene = TheScene();
    auto texture_of = [&](const platform::Pixmap& p) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 p.Width(), p.Height());
        SDL_UpdateTexture(texture, nullptr, p.Pixels(), p.Width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    };
    std::vector<SDL_Texture*> tiles, objects;
    for (const platform::Pixmap& p : scene.tile_pictures) tiles.push_back(texture_of(p));
    for (const platform::Pixmap& p : scene.object_pictures) objects.push_back(texture_of(p));
    SDL_Texture* car = texture_of(scene.car_picture);
    SDL_Texture* spark = texture_of(scene.spark_picture);
    SDL_Texture* drop = texture_of(scene.drop_picture);
    auto draw = [&](SDL_Texture* texture, float w, float h, const Sprite& s, float scale, bool centred) {
        const float dw = w * scale, dh = h * scale;
        const SDL_FRect area{centred ? s.x - dw / 2 : s.x, centred ? s.y - dh / 2 : s.y, dw, dh};
        const SDL_FPoint centre{centred ? dw / 2 : 0, centred ? dh / 2 : 0};
        SDL_SetTextureColorMod(texture, s.r, s.g, s.b);
        SDL_SetTextureAlphaMod(texture, Uint8(s.alpha * 255));
        SDL_RenderCopyExF(renderer, texture, nullptr, &area, s.rotation, &centre, SDL_FLIP_NONE);
    };
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Sprite& s : scene.tiles) draw(tiles[s.kind], 64, 64, s, 0.42f, false);
        for (const Sprite& s : scene.objects) draw(objects[s.kind], 32, 32, s, 0.5f, true);
        for (const Sprite& s : scene.cars) draw(car, 48, 24, s, 1, true);
        for (const Sprite& s : scene.particles) draw(spark, 8, 8, s, s.scale, true);
        for (const Sprite& s : scene.drops) draw(drop, 4, 16, s, s.scale, false);
        SDL_RenderPresent(renderer);
    }
    for (SDL_Texture* t : tiles) SDL_DestroyTexture(t);
    for (SDL_Texture* t : objects) SDL_DestroyTexture(t);
    for (SDL_Texture* t : {car, spark, drop}) SDL_DestroyTexture(t);
}

}  // namespace

BENCHMARK(PlatformFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(DirectFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
