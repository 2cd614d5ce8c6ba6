#pragma once
// One smoke, dust or spray puff of a car.

namespace race {

struct TParticle {
    float x = 0;
    float y = 0;
    float xvel = 0;  // movement per step
    float yvel = 0;
    float alpha = 0;
    float scale = 0;
    int r = 0;
    int g = 0;
    int b = 0;

    static TParticle CreateParticle(int x, int y, float xvel, float yvel, float alpha, float scale, int r,
                                    int g, int b) {
        return {static_cast<float>(x), static_cast<float>(y), xvel, yvel, alpha, scale, r, g, b};
    }

    // Loads the one picture every particle is drawn with, centred on its handle.
    static void SetUpParticleImage();
};

}  // namespace race
