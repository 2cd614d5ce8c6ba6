#pragma once
// Plane geometry shared by the cars, lap timing, the editor and the drawing.
// Angles are degrees: 0 along +x, growing towards +y, which is clockwise on
// screen because screen y grows downwards.

namespace race {

double SinDeg(double degrees);
double CosDeg(double degrees);

float GetDistance(float x1, float y1, float x2, float y2);

// The direction from (x1, y1) to (x2, y2), in [0, 360).
float GetAngle(float x1, float y1, float x2, float y2);

// The signed turn from heading a1 to heading a2, in (-180, 180]; positive
// when a2 lies clockwise on screen of a1. absolute != 0 gives its size only.
float GetAngleDifference(float a1, float a2, int absolute);

// Where two segments' lines cross, and whether the segments themselves meet.
struct TInterceptPoint {
    float x = 0;
    float y = 0;
    float intercept_AB = 0;  // position along A-B: 0 at A, 1 at B
    float intercept_CD = 0;  // position along C-D
    int intercept = 0;       // 1 when the segments meet, ends included
};

// Segment A (x1, y1)-(x2, y2) against segment C (x3, y3)-(x4, y4). Parallel or
// degenerate segments give an all-zero result.
TInterceptPoint GetIntercept(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);

// Turns a point of a square of side size along with the square: one quarter
// turn clockwise for each of 0, 90 and 180 that rotation exceeds.
void RotateTilePoint(double& x, double& y, double rotation, int size);

}  // namespace race
