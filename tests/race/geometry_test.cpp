/*
 * Checks the race geometry, the vector class and the particle factory against small tables of
 * worked numbers. Angles are in degrees, with 0 along positive x and 90 along positive y. The
 * tables lean on the edges: coincident points, the step from 360 to 0, segments that only touch
 * and angles between quarter turns. The tests share no state.
 */
#include "race/geometry.hpp"

#include <gtest/gtest.h>

#include "race/my_vector.hpp"
#include "race/particle.hpp"

namespace race {
namespace {

TEST(Geometry, DistanceAndAngle) {
    EXPECT_FLOAT_EQ(GetDistance(0, 0, 3, 4), 5);
    struct Case {
        float x, y, angle;
    };
    for (const Case& c : {Case{10, 0, 0}, Case{0, 10, 90}, Case{-10, 0, 180}, Case{0, -10, 270},
                          Case{0, 0, 0}, Case{-10, -10, 225}}) {
        EXPECT_NEAR(GetAngle(0, 0, c.x, c.y), c.angle, 1e-4) << c.x << "," << c.y;
    }
}

TEST(Geometry, AngleDifferenceAcrossZero) {
    struct Case {
        float from, to;
        int absolute;
        float turn;
    };
    // The short way round is taken: 10 - 350 = -340, plus 360 is a turn of 20. With absolute set
    // to 1 the sign is dropped, and a half turn counts as positive.
    for (const Case& c :
         {Case{350, 10, 0, 20}, Case{10, 350, 0, -20}, Case{10, 350, 1, 20}, Case{90, 0, 0, -90},
          Case{0, 180, 0, 180}, Case{720, 45, 0, 45}, Case{30, 30, 0, 0}}) {
        EXPECT_NEAR(GetAngleDifference(c.from, c.to, c.absolute), c.turn, 1e-3) << c.from << " -> " << c.to;
    }
}

TEST(Geometry, InterceptOfCrossingTouchingMissingAndParallelSegments) {
    struct Case {
        float x3, y3, x4, y4;
        int intercept;
        float x, y, ab, cd;
    };
    // A runs from (0,0) to (10,0).
    for (const Case& c : {
             Case{5, -5, 5, 5, 1, 5, 0, 0.5f, 0.5f},     // crossing in the middle
             Case{10, -5, 10, 5, 1, 10, 0, 1, 0.5f},     // touching A's end
             Case{10, 0, 20, 5, 1, 10, 0, 1, 0},         // sharing an end point
             Case{0, 0, -5, 5, 1, 0, 0, 0, 0},           // sharing the start point
             Case{11, -5, 11, 5, 0, 11, 0, 1.1f, 0.5f},  // lines cross beyond A
             Case{5, 1, 5, 5, 0, 5, 0, 0.5f, -0.25f},    // lines cross before C
             Case{0, 3, 10, 3, 0, 0, 0, 0, 0},           // parallel
             Case{2, 0, 8, 0, 0, 0, 0, 0, 0},            // overlapping on one line
         }) {
        // The last two results are the fractions along A-B and C-D, and intercept is 1 when both
        // lie within 0 to 1, ends included. A miss still fills in the crossing of the lines: from
        // (5, 1) to (5, 5) y is 0 at (0 - 1) / 4 = -0.25. Parallel lines leave everything at 0.
        const TInterceptPoint p = GetIntercept(0, 0, 10, 0, c.x3, c.y3, c.x4, c.y4);
        SCOPED_TRACE(testing::Message() << "C-D " << c.x3 << "," << c.y3 << " " << c.x4 << "," << c.y4);
        EXPECT_EQ(p.intercept, c.intercept);
        EXPECT_NEAR(p.x, c.x, 1e-4);
        EXPECT_NEAR(p.y, c.y, 1e-4);
        EXPECT_NEAR(p.intercept_AB, c.ab, 1e-6);
        EXPECT_NEAR(p.intercept_CD, c.cd, 1e-6);
    }
}

TEST(Geometry, RotateTilePointByQuarterTurns) {
    struct Case {
        double rotation, x, y;
    };
    // A quarter turn in a square of 256 takes (x, y) to (256 - y, x), so (2, -53) becomes (309,
    // 2). Other angles fall to a neighbouring quarter: 45 acts as 90, 360 as 270, and -90 changes
    // nothing.
    for (const Case& c : {Case{-90, 2, -53}, Case{0, 2, -53}, Case{90, 309, 2}, Case{180, 254, 309},
                          Case{270, -53, 254}, Case{360, -53, 254}, Case{45, 309, 2}}) {
        double x = 2;
        double y = -53;
        RotateTilePoint(x, y, c.rotation, 256);
        EXPECT_EQ(x, c.x) << c.rotation;
        EXPECT_EQ(y, c.y) << c.rotation;
    }
}

TEST(Vector, OperationsUseTheOldComponents) {
    TMyVector v(1, 2, 3);
    // Works in place, so Y must still see the old X: 3 * 4 - 1 * 6 = 6, where the new X of -3
    // would give 30.
    v.CrossPV(TMyVector(4, 5, 6));
    EXPECT_EQ(v.X, -3);
    EXPECT_EQ(v.Y, 6);
    EXPECT_EQ(v.Z, -3);

    TMyVector turned(10, 0, 0);
    turned.RotateAroundZ(90);
    EXPECT_NEAR(turned.X, 0, 1e-9);
    EXPECT_NEAR(turned.Y, 10, 1e-9);

    // A turn about the z axis given as a vector agrees with RotateAroundZ.
    TMyVector general(3, 4, 5);
    // The copy must be taken before general turns, or both would not start from the same vector.
    TMyVector special = general.Copy2Vec();
    general.RotateAroundV(TMyVector(0, 0, 1), 30);
    special.RotateAroundZ(30);
    EXPECT_NEAR(general.X, special.X, 1e-9);
    EXPECT_NEAR(general.Y, special.Y, 1e-9);
    EXPECT_NEAR(general.Z, 5, 1e-9);

    TMyVector chained = TMyVector::Create(3, 0, 4);
    // The length goes from 5 to 1 and then to 10, which needs each call to hand on the changed
    // vector.
    EXPECT_NEAR(chained.Normalize().Mul(10).GetLength(), 10, 1e-9);
    EXPECT_EQ(CrossProduct(TMyVector(1, 0, 0), TMyVector(0, 1, 0)), 1);
}

TEST(Particle, CreateKeepsEveryValue) {
    // The values checked below all differ, so two swapped arguments would show.
    const TParticle p = TParticle::CreateParticle(10, 20, 0.5f, -0.5f, 1, 1, 200, 201, 202);
    EXPECT_EQ(p.x, 10.0f);
    EXPECT_EQ(p.y, 20.0f);
    EXPECT_EQ(p.xvel, 0.5f);
    EXPECT_EQ(p.yvel, -0.5f);
    EXPECT_EQ(p.r, 200);
    EXPECT_EQ(p.g, 201);
    EXPECT_EQ(p.b, 202);
}

}  // namespace
}  // namespace race
