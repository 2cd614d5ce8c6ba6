/*
 * The changing operations work out new components and hand them to SetXYZ, which stores them and
 * returns the vector for chaining. All three arguments are computed from the old values before any
 * is stored, so no formula reads a half-changed vector.
 */
#include "race/my_vector.hpp"

#include <cmath>

#include "race/geometry.hpp"

namespace race {

TMyVector& TMyVector::SetXYZ(double x, double y, double z) {
    X = x;
    Y = y;
    Z = z;
    return *this;
}

TMyVector& TMyVector::Add(const TMyVector& v) {
    return SetXYZ(X + v.X, Y + v.Y, Z + v.Z);
}

TMyVector& TMyVector::SubXYZ(double x, double y, double z) {
    return SetXYZ(X - x, Y - y, Z - z);
}

TMyVector& TMyVector::CrossPV(const TMyVector& v) {
    // The order sets the sign: (1, 0, 0) crossed with (0, 1, 0) gives (0, 0, 1), the reverse gives
    // (0, 0, -1).
    return SetXYZ(Y * v.Z - Z * v.Y, Z * v.X - X * v.Z, X * v.Y - Y * v.X);
}

TMyVector& TMyVector::Mul(double f) {
    return SetXYZ(X * f, Y * f, Z * f);
}

TMyVector& TMyVector::RotateAroundX(double degrees) {
    const double c = CosDeg(degrees);
    const double s = SinDeg(degrees);
    // A turn of 90 takes (0, 1, 0) to (0, 0, 1).
    return SetXYZ(X, Y * c - Z * s, Z * c + Y * s);
}

TMyVector& TMyVector::RotateAroundY(double degrees) {
    const double c = CosDeg(degrees);
    const double s = SinDeg(degrees);
    // A turn of 90 takes (0, 0, 1) to (1, 0, 0).
    return SetXYZ(Z * s + X * c, Y, Z * c - X * s);
}

TMyVector& TMyVector::RotateAroundZ(double degrees) {
    const double c = CosDeg(degrees);
    const double s = SinDeg(degrees);
    // A turn of 90 takes (1, 0, 0) to (0, 1, 0).
    return SetXYZ(X * c - Y * s, Y * c + X * s, Z);
}

TMyVector& TMyVector::RotateAroundV(const TMyVector& axis, double degrees) {
    const double c = CosDeg(degrees);
    const double s = SinDeg(degrees);
    // With the axis (0, 0, 1) the sum c + d becomes 1, which keeps Z, and the rest reduces to
    // RotateAroundZ.
    const double d = 1 - c;
    const double u = axis.X;
    const double v = axis.Y;
    const double w = axis.Z;
    return SetXYZ(X * (c + d * u * u) + Y * (d * u * v - s * w) + Z * (d * u * w + s * v),
                  X * (d * v * u + s * w) + Y * (c + d * v * v) + Z * (d * v * w - s * u),
                  X * (d * w * u - s * v) + Y * (d * w * v + s * u) + Z * (c + d * w * w));
}

double TMyVector::GetLength() const {
    return std::sqrt(GetLengthSqr());
}

double CrossProduct(const TMyVector& p, const TMyVector& q) {
    return p.X * q.Y - p.Y * q.X;
}

}  // namespace race
