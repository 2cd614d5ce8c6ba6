// The particles and info-tag fade of a car, once per step.
#include <cmath>

#include "platform/random.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "race/speed_factor.hpp"

namespace race {

namespace {

constexpr float kParticleFadeOut = 0.05f;

void AgeParticles(std::list<TParticle>& particles) {
    for (auto it = particles.begin(); it != particles.end();) {
        TParticle& p = *it;
        p.alpha *= 0.96f;
        p.scale *= 1.02f;
        p.xvel *= 0.95f;
        p.yvel *= 0.95f;
        p.x += p.xvel;
        p.y += p.yvel;
        it = p.alpha < kParticleFadeOut ? particles.erase(it) : std::next(it);
    }
}

int Whole(double value) {
    return static_cast<int>(value);
}

}  // namespace

void TCar::UpdateParticles() {
    using platform::Rand;
    using platform::Rnd;
    // Every particle made in this step moves the same way.
    const float vx = static_cast<float>(CosDeg(Rand(1, 360)));
    const float vy = static_cast<float>(SinDeg(Rand(1, 360)));
    // Smoke starts above 10 damage and grows likelier with it: at 55 about every second step makes
    // a puff, at 100 about nine in ten.
    if (damage > 10 && Rand(1, 110) < damage) {
        const double sx = x + Rnd(-5, 5) + CosDeg(direction + 180) * 26;
        const double sy = y + Rnd(-5, 5) + SinDeg(direction + 180) * 26;
        // More damage means darker smoke: the grey lies between 106 and 205 at 20 damage and
        // between 26 and 125 at 100.
        const int grey = Whole(125 - damage + Rand(1, 100));
        l_particles.push_back(TParticle::CreateParticle(
            Whole(sx), Whole(sy), vx, vy, static_cast<float>(damage / 100), 1, grey, grey, grey));
    }
    if (std::fabs(speed) > 0.4f) EmitWheelParticles(vx, vy);
    // Runs after the new particles are made, so these already move and fade once in the step they
    // appear.
    AgeParticles(l_particles);
}

// Dust off the grass and gravel, spray off a wet road, from both rear wheels.
void TCar::EmitWheelParticles(float vx, float vy) {
    using platform::Rand;
    const int now = GameTime();
    // The two angles lie 12 degrees either side of straight back: a reach of 32 puts the particles
    // about 31 behind the centre and 7 to each side. Dust and spray share lastparticle, so either
    // one delays the other.
    const auto pair = [&](double reach, float alpha, float scale, int r, int g, int b) {
        for (const double angle : {direction + 192.0, direction + 168.0}) {
            l_particles.push_back(TParticle::CreateParticle(Whole(x + CosDeg(angle) * reach),
                                                            Whole(y + SinDeg(angle) * reach), vx, vy, alpha,
                                                            scale, r, g, b));
        }
        lastparticle = now;
    };
    if (terrain == kTerrainGrass || terrain == kTerrainGravel) {
        // At most one pair of dust particles every 50 ms.
        if (now <= lastparticle + 50) return;
        const int r = 150 + Rand(1, 35);
        const int g = 120 + Rand(1, 35);
        const int b = 30 + Rand(1, 35);
        pair(32, 0.3f, 1, r, g, b);
    } else if (Wetness() > 0.01f && now > lastparticle + 20 && pitstop == 0) {
        // Spray is nearly white, and its opacity follows the wetness: 0.5 gives an alpha of 0.1.
        const int c = 225 + Rand(1, 25);
        pair(22, Wetness() * 0.2f, 2.5f, c, c, c);
    }
}

void TCar::UpdateInfoAlpha() {
    // At a speed factor of 1 a full tag fades out in about 25 steps. The value may end slightly
    // below 0, which is why the drawing code tests for more than 0.
    if (infoalpha > 0) infoalpha -= 0.04 * GetSpeedFactor();
}

void TCar::UpdateInfoAlphaAll() {
    if (!list) return;
    for (const Ref& car : *list) car->UpdateInfoAlpha();
}

void TCar::ResetMiniInfoAlphaAll(float alpha) {
    if (!list) return;
    for (const Ref& car : *list) car->infoalpha = alpha;
}

}  // namespace race
