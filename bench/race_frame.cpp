// Race frames drawn on the OpenGL window at 800x600 with vsync off.
//
// The synthetic pair (720 tiles, 2,000 objects, 20 turned cars, 1,500
// tinted particles, 10,000 scaled raindrops) draws one race-like frame once
// through the platform layer and once by calling SDL's renderer directly,
// so the layer's cost shows as the ratio.
//
// The real frame is the game's own DrawTrackFrame on the built-in circuit
// with the most objects: twenty cars spread round the lap and racing, every
// car smoking and throwing spray with its tag shown, the running order, the
// mini map, the race information and 1,500 raindrops, at views 3 and 5
// (and once without the rain, for its share).
// Real time and the process's CPU time (the software OpenGL renders on
// threads of its own). The cars' step runs between frames, untimed.
//
// Needs a display (run under Xvfb with DISPLAY set) and the build's program
// folder beside the bench folder (build/data, with the world database).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "career/driver.hpp"
#include "career/team.hpp"
#include "core/app_state.hpp"
#include "core/drawing.hpp"
#include "core/resources.hpp"
#include "core/tuning.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/random.hpp"
#include "platform/render_context.hpp"
#include "platform/stream.hpp"
#include "race/car.hpp"
#include "race/geometry.hpp"
#include "race/race_info.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"
#include "race/track_loop.hpp"
#include "support/database_copy.hpp"
#include "support/row_helpers.hpp"

#include "bench_support.hpp"

namespace {

// One drawing of one picture. For tiles and drops, x and y are the top left corner; for objects,
// cars and particles they are the centre. Rotation is in degrees.
struct Sprite {
    float x, y, rotation, scale;
    // Index into the list of pictures of its group; 0 for cars, particles and drops, which have
    // one picture each.
    int kind;
    Uint8 r, g, b;
    float alpha;
};

// A picture with a little texture so the renderer samples real pixels.
platform::Pixmap Picture(int width, int height, int seed) {
    // The seed shifts red and green so that pictures of one size differ. Each channel wraps at 256
    // through the mask: seed 16 starts red at 640 & 255 = 128. In the blue term the multiplication
    // binds before the mask.
    platform::Pixmap pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.WritePixel(x, y,
                              platform::MakeArgb((x * 7 + seed * 40) & 255, (y * 5 + seed * 20) & 255,
                                                 (x ^ y) * 3 & 255, 255));
    return pixels;
}

// Everything both synthetic benchmarks draw, held as plain pixels and positions so that each can
// make its own images or textures from the same data.
struct Scene {
    std::vector<platform::Pixmap> tile_pictures, object_pictures;
    platform::Pixmap car_picture = Picture(48, 24, 3), spark_picture = Picture(8, 8, 5),
                     drop_picture = Picture(4, 16, 7);
    std::vector<Sprite> tiles, objects, cars, particles, drops;

    Scene() {
        // The fixed seed gives the same scene on every run. The values in a braced list are
        // evaluated left to right, so reordering fields or loops below changes which random number
        // lands where.
        std::mt19937 random(12345);
        auto uniform = [&](float low, float high) {
            return std::uniform_real_distribution<float>(low, high)(random);
        };
        // Seeds 0 to 15 go to the tiles and 16 to 23 to the objects, so no two pictures share a
        // seed within these lists.
        for (int i = 0; i < 16; ++i) tile_pictures.push_back(Picture(64, 64, i));
        for (int i = 0; i < 8; ++i) object_pictures.push_back(Picture(32, 32, i + 16));
        // 24 rows of 30 make the 720 tiles. A 64 pixel picture at 0.42 is 26.88 wide, so the step
        // of 27 across reaches 810 and the step of 25 down reaches 600, covering the window. Three
        // neighbours in a row share a picture: column 29 of row 23 takes (9 + 11) % 16 = 4.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 30; ++x)
                tiles.push_back({x * 27.0f, y * 25.0f, 0, 0.42f, (x / 3 + y / 2) % 16, 255, 255, 255, 1});
        // Rotation is cut to a quarter turn, for example 2.7 becomes 2 and then 180 degrees.
        // Objects come in runs of ten with the same picture: numbers 80 to 89 are back at picture
        // 0.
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
    // Built on the first call and kept until the program ends. Both benchmarks call this ahead of
    // their timed loop, so the building is not measured.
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
    // Filled in the order of the scene's pictures, because a sprite's kind indexes these lists
    // directly.
    std::vector<ImageRef> tiles, objects;
    for (const Pixmap& p : scene.tile_pictures) tiles.push_back(LoadImage(p));
    for (const Pixmap& p : scene.object_pictures) objects.push_back(LoadImage(p));
    const ImageRef car = LoadImage(scene.car_picture), spark = LoadImage(scene.spark_picture),
                   drop = LoadImage(scene.drop_picture);
    // Cars, sparks and objects are placed and turned about their middle; tiles and drops keep the
    // default handle. The centred argument in DirectFrame makes the same split, so change both
    // together.
    MidHandleImage(car);
    MidHandleImage(spark);
    for (const ImageRef& object : objects) MidHandleImage(object);
    for (auto _ : state) {
        // Drawing state outlives a frame: the last drop leaves alpha at 0.5 and a scale of its
        // own, which the next frame's tiles would otherwise inherit.
        ResetDrawState();
        Cls();
        // Set once for the whole group instead of per sprite. The 0.42 here, and the 0.5 for
        // objects, repeat the scale stored in the scene and the one passed in DirectFrame.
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
        // Particles and drops are drawn upright; without this they would keep the last car's
        // angle.
        SetRotation(0);
        for (const Sprite& s : scene.particles) {
            SetColor(s.r, s.g, s.b);
            SetAlpha(s.alpha);
            SetScale(s.scale, s.scale);
            DrawImage(spark, s.x, s.y);
        }
        // Clears the last particle's tint and alpha; all drops are white at half strength, so only
        // their scale changes in the loop.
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
    // Borrowed from the platform layer, so both benchmarks draw through the same kind of renderer;
    // it is not destroyed here, unlike the textures.
    SDL_Renderer* renderer = platform::detail::Renderer();
    const Scene& scene = TheScene();
    auto texture_of = [&](const platform::Pixmap& p) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 p.Width(), p.Height());
        // The last argument is the length of a row in bytes, four per pixel: 256 for a 64 pixel
        // tile. It relies on rows lying without gaps.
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
    // Draws one sprite, w and h being the picture's unscaled size. With centred set, a 32 pixel
    // object at 0.5 covers 16 pixels, starts 8 left of and above its position, and turns about (8,
    // 8). Otherwise position and pivot are the top left corner.
    auto draw = [&](SDL_Texture* texture, float w, float h, const Sprite& s, float scale, bool centred) {
        const float dw = w * scale, dh = h * scale;
        const SDL_FRect area{centred ? s.x - dw / 2 : s.x, centred ? s.y - dh / 2 : s.y, dw, dh};
        const SDL_FPoint centre{centred ? dw / 2 : 0, centred ? dh / 2 : 0};
        // Tint and alpha belong to the texture and persist, so they are set for every sprite, even
        // where the value is the same. Alpha 0.5 becomes 127, since the cast drops the fraction.
        SDL_SetTextureColorMod(texture, s.r, s.g, s.b);
        SDL_SetTextureAlphaMod(texture, Uint8(s.alpha * 255));
        SDL_RenderCopyExF(renderer, texture, nullptr, &area, s.rotation, &centre, SDL_FLIP_NONE);
    };
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // The same groups in the same back to front order as PlatformFrame, or the ratio would
        // compare different frames. The sizes given must match those of the pictures made in
        // Scene.
        for (const Sprite& s : scene.tiles) draw(tiles[s.kind], 64, 64, s, 0.42f, false);
        for (const Sprite& s : scene.objects) draw(objects[s.kind], 32, 32, s, 0.5f, true);
        for (const Sprite& s : scene.cars) draw(car, 48, 24, s, 1, true);
        for (const Sprite& s : scene.particles) draw(spark, 8, 8, s, s.scale, true);
        for (const Sprite& s : scene.drops) draw(drop, 4, 16, s, s.scale, false);
        SDL_RenderPresent(renderer);
    }
    // The benchmark library may call this function several times while it settles the number of
    // iterations, so each call frees what it created.
    for (SDL_Texture* t : tiles) SDL_DestroyTexture(t);
    for (SDL_Texture* t : objects) SDL_DestroyTexture(t);
    for (SDL_Texture* t : {car, spark, drop}) SDL_DestroyTexture(t);
}

// Wall clock time decides how many iterations run, over at least three seconds.
BENCHMARK(PlatformFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(DirectFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The real frame.

constexpr int kStepMs = 20;
constexpr int kCars = 20;

// A race set up for drawing. Open comes first and once, then Start before each measured run, then
// Step between frames. Most of its state lives in the game's shared objects (App, Options, Race,
// the car list), so only one session makes sense at a time.
class RaceSession {
  public:
    std::string error;

    bool Open() {
        bench::EnterProgramFolder({"Database/KVTA.db", "Settings/Engine.ini"});
        platform::RegisterEmbeddedFiles();
        // The race works on a copy in memory, so the database file stays as it is. db_ owns the
        // copy that is then handed out as the shared database, and has to live as long as the
        // session.
        db_ = support::CopyDatabase("Database/KVTA.db", ":memory:");
        if (!db_) return Fail("no world database");
        support::SetSharedDatabase(*db_);
        core::AppState& app = core::App();
        app.screenw = 800;
        app.screenh = 600;
        // 50 updates a second are 1000 / 50 = 20 ms each, which has to agree with kStepMs.
        app.updatespersecond = 50;
        app.UpdateInterval = kStepMs;
        app.raindrops = 1500;
        app.panalpha = 0.8f;
        if (!app.FontMedium.Load("incbin::Inc/eras_medium.fmf") ||
            !app.FontSmall.Load("incbin::Inc/eras_small.fmf"))
            return Fail("no fonts");
        core::ReadRaceTuning("Settings/Engine.ini");
        core::ApplyBuiltInTuning();
        core::LoadRaceImages();
        core::LoadPictures();
        core::LoadRelationshipPictures();
        core::SetUpPanelImages();
        race::TParticle::SetUpParticleImage();
        race::LoadForecastImage();
        core::Options().difficulty = 2;
        core::Options().map = 1;
        career::TTeam::SelectAll();
        career::TDriver::SelectAll();
        // The search on the next line loads circuits into this track, so it must exist first. The
        // search leaves the last circuit it tried in there, which is why Start loads the chosen
        // one again.
        race::Race().CurrentTrack = race::TTrack::Create();
        circuit_ = CircuitWithMostObjects();
        if (circuit_ == 0) return Fail("no circuit");
        race::TrackLoop().display_sync = false;
        return true;
    }

    // Twenty cars spread evenly round the lap, racing, damaged enough to
    // smoke, on a wet road so they throw spray; the first car's driver is
    // the player the view follows.
    void Start(int view, int raindrops) {
        core::App().raindrops = raindrops;
        // Seed and clocks go back to the same values on every start, so that runs with the same
        // arguments begin alike.
        platform::SeedRnd(1);
        platform::UseManualClock(0);
        core::App().GameTime = 0;
        core::Options().view = view;
        race::TCar::ClearAll();
        // All first drivers are created before the second ones, which puts the first team's first
        // driver at the front of the list when that driver is found. A seat without a driver is
        // skipped.
        for (const int seat : {1, 2})
            for (const auto& team : *career::TTeam::list) {
                const auto driver = career::TDriver::GetDriverById(seat == 1 ? team->driver1 : team->driver2);
                if (driver) race::TCar::Create(0, driver, "");
            }
        race::TTrack& track = *race::Race().CurrentTrack;
        track.LoadTrack("", circuit_);
        race::PrepareCarsForSession();
        track.mode = race::kModeDriving;
        track.racestatus = race::kRaceRunning;
        track.totallaps = 5;
        track.racestarttime = 0;
        track.UpdateTrackScale();
        // Derived from the scale, so it has to follow UpdateTrackScale.
        track.tilesize = track.mastertilesize * track.scale;
        // The weather's own rain at full strength: its drops are what a wet
        // race draws over the circuit.
        race::TWeather& weather = *race::Race().Weather;
        weather.starfield = race::TStarfield::Create();
        weather.doingweather = 1;
        weather.wetness = 0.5f;
        weather.cloud = 120;
        // Only the drops go when raindrops is 0; the wetness above stays at 0.5, so the comparison
        // between the runs is about the drawn rain.
        weather.alphaRain = raindrops > 0 ? 0.5f : 0.0f;
        // Has to follow LoadTrack, because each car is given the address of a waypoint in the
        // loaded circuit.
        SpreadRoundTheLap(track);
        core::Career().PlayerId = race::TCar::list->front()->mydriver->id;
        // Two seconds of race time (100 steps of 20 ms), untimed, so that smoke and spray have
        // built up before the first measured frame.
        for (int i = 0; i < 100; ++i) Step();
    }

    void Step() {
        // The game's time and the platform clock advance by the same amount, before the cars are
        // updated.
        core::App().GameTime += kStepMs;
        platform::AdvanceManualClock(kStepMs);
        race::TCar::UpdateAll();
        // Keep them smoking and their tags up.
        for (const auto& car : *race::TCar::list) car->damage = 60;
        race::TCar::ResetMiniInfoAlphaAll(2.0f);
        race::Race().CurrentTrack->UpdateCameraScroll();
        if (core::App().raindrops > 0) race::Race().Weather->Update();
    }

    std::size_t Particles() const {
        std::size_t count = 0;
        for (const auto& car : *race::TCar::list) count += car->l_particles.size();
        return count;
    }

    int circuit() const { return circuit_; }
    std::size_t objects() const { return race::Race().CurrentTrack->l_objects.size(); }

  private:
    // Records the reason and returns false, so Open can leave in one statement. Within this class
    // it hides bench::Fail, which ends the program.
    bool Fail(const char* why) {
        error = why;
        return false;
    }

    static void SpreadRoundTheLap(race::TTrack& track) {
        auto& line = track.l_waypoints;
        if (line.empty()) return;
        int i = 0;
        for (const auto& car : *race::TCar::list) {
            // Multiplying before dividing keeps the spread even: with 50 waypoints, car 3 gets 150
            // / 20 = 7. The spacing is by waypoint count, not distance. The index stays inside the
            // line while the list holds no more than kCars cars.
            const std::size_t at = line.size() * static_cast<std::size_t>(i++) / kCars;
            race::TWayPoint& point = line[at];
            // Wraps from the last waypoint to the first, as the lap is a closed loop.
            race::TWayPoint& next = line[(at + 1) % line.size()];
            // Old and current values are set together, here and for the direction, so that neither
            // keeps the place on the grid.
            car->x = car->oldx = point.x;
            car->y = car->oldy = point.y;
            car->direction = car->olddirection =
                race::GetAngle(float(point.x), float(point.y), float(next.x), float(next.y));
            car->nextwp = &next;
            car->speed = 5;
        }
    }

    // Returns 0 when no circuit loads with at least one object. Missing or unloadable circuits are
    // passed over, and on a tie the lower number wins.
    int CircuitWithMostObjects() {
        int best = 0;
        std::size_t most = 0;
        race::TTrack& track = *race::Race().CurrentTrack;
        for (int id = 1; id <= 18; ++id) {
            if (!platform::InputStream::Open("incbin::Inc/Track_" + std::to_string(id) + ".trk")) continue;
            if (!track.LoadTrack("", id)) continue;
            if (track.l_objects.size() > most) {
                most = track.l_objects.size();
                best = id;
            }
        }
        return best;
    }

    std::unique_ptr<support::TSQLiter> db_;
    int circuit_ = 0;
};

// The session is opened once for every real-frame run; what it needs and
// lacks stops the benchmark before any figure.
RaceSession& OpenRaceSession() {
    static RaceSession* session = nullptr;
    if (session == nullptr) {
        // The window comes before the session, whose Open loads fonts and images.
        OpenBenchWindow();
        auto opened = std::make_unique<RaceSession>();
        if (!opened->Open()) bench::Fail("the race session does not open: " + opened->error);
        // Released only after Open succeeded, and never deleted: the session and its database last
        // until the program ends.
        session = opened.release();
    }
    return *session;
}

void RealFrame(benchmark::State& state) {
    RaceSession* session = &OpenRaceSession();
    // The first argument of a run is the view, the second the number of raindrops. Starting again
    // here gives every run a fresh field, outside the timed loop.
    session->Start(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t particles = 0, frames = 0;

    for (auto _ : state) {
        race::DrawTrackFrame(0.5f);
        state.PauseTiming();
        // Moves the race on so that the next frame differs; the particles are counted while timing
        // is still paused.
        session->Step();
        particles += session->Particles();
        ++frames;
        state.ResumeTiming();
    }
    // The particle figure is the whole-number mean per frame, with a guard for a run without
    // frames.
    state.SetLabel("circuit " + std::to_string(session->circuit()) + ", " +
                   std::to_string(session->objects()) + " objects, " +
                   std::to_string(frames ? particles / frames : 0) + " particles");
}

// Views 3 and 5 in the rain, and view 3 dry for the rain's share.
BENCHMARK(RealFrame)
    ->Args({3, 1500})
    ->Args({5, 1500})
    ->Args({3, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3.0);

}  // namespace
