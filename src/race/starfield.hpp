#pragma once
// The raindrops: a field of drops on a plane in front of the viewer,
// falling away from it and spreading from the screen's centre.
#include <vector>

namespace race {

struct TStar {
    float x = 0, y = 0;  // on the plane in front of the viewer
    float z = 0;         // depth, growing as the drop falls
    float sx = 0, sy = 0;
    float size = 1;
    int CentreX = 0, CentreY = 0;

    static TStar Create(int centreX, int centreY);
    void ResetPosition();
    void Move(float speed);
    void Translate();
    void Draw() const;
};

struct TStarfield {
    std::vector<TStar> stars;
    float speed = 12.0f;

    static TStarfield Create();
    void Update();
    void Draw(float alpha) const;
};

}  // namespace race
