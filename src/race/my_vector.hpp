#pragma once
// A three-component vector. The changing operations return the vector itself,
// so calls chain: v.Sub(w).Normalize().Mul(5).

namespace race {

struct TMyVector {
    double X = 0;
    double Y = 0;
    double Z = 0;

    TMyVector() = default;
    TMyVector(double x, double y, double z) : X(x), Y(y), Z(z) {}
    static TMyVector Create(double x, double y, double z) { return {x, y, z}; }

    TMyVector& SetXYZ(double x, double y, double z);
    TMyVector& Set(const TMyVector& v) { return SetXYZ(v.X, v.Y, v.Z); }
    TMyVector& Add(const TMyVector& v);
    TMyVector& Sub(const TMyVector& v) { return SubXYZ(v.X, v.Y, v.Z); }
    TMyVector& SubXYZ(double x, double y, double z);
    double GetDotPV(const TMyVector& v) const { return X * v.X + Y * v.Y + Z * v.Z; }
    TMyVector& CrossPV(const TMyVector& v);
    TMyVector& Mul(double f);
    TMyVector& Div(double f) { return Mul(1 / f); }
    TMyVector& Normalize() { return Mul(1 / GetLength()); }
    TMyVector& RotateAroundX(double degrees);
    TMyVector& RotateAroundY(double degrees);
    TMyVector& RotateAroundZ(double degrees);
    // The axis is taken to be of length 1.
    TMyVector& RotateAroundV(const TMyVector& axis, double degrees);
    TMyVector Copy2Vec() const { return *this; }

    double GetX() const { return X; }
    double GetY() const { return Y; }
    double GetZ() const { return Z; }
    double GetLength() const;
    double GetLengthSqr() const { return X * X + Y * Y + Z * Z; }
    void SetX(double f) { X = f; }
    void SetY(double f) { Y = f; }
    void SetZ(double f) { Z = f; }
};

// The z component of p x q: how far q turns from p.
double CrossProduct(const TMyVector& p, const TMyVector& q);

}  // namespace race
