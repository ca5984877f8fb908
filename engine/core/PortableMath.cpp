#include "engine/core/PortableMath.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Taylor series in double over [-pi/4, pi/4], where the first dropped term is below
// 1e-19: far finer than the float that comes out.
double SinNear(double x) {
    const double x2 = x * x;
    double sum = 0.0;
    double term = x;
    for (int n = 1; n <= 17; n += 2) {
        sum += term;
        term = -term * x2 / double((n + 1) * (n + 2));
    }
    return sum;
}

double CosNear(double x) {
    const double x2 = x * x;
    double sum = 0.0;
    double term = 1.0;
    for (int n = 0; n <= 18; n += 2) {
        sum += term;
        term = -term * x2 / double((n + 1) * (n + 2));
    }
    return sum;
}

} // namespace

PortableMath::SinCos PortableMath::SinCosDegrees(float degrees) {
    if (!std::isfinite(degrees)) return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    // The quarter turn nearest the angle and what is left over: both exact in double
    // for any float angle, as a float has far fewer significant bits than a double.
    const double d = double(degrees);
    const double quarters = std::floor(d / 90.0 + 0.5);
    const double rest = d - quarters * 90.0;
    const double x = rest * kRadiansPerDegree;
    const double s = rest == 0.0 ? 0.0 : SinNear(x);
    const double c = rest == 0.0 ? 1.0 : CosNear(x);
    const double turn = quarters - 4.0 * std::floor(quarters / 4.0);
    switch (int(turn)) {
    case 1: return {float(c), float(-s)};
    case 2: return {float(-s), float(-c)};
    case 3: return {float(-c), float(s)};
    default: return {float(s), float(c)};
    }
}

float PortableMath::SinDegrees(float degrees) { return SinCosDegrees(degrees).sin; }

float PortableMath::CosDegrees(float degrees) { return SinCosDegrees(degrees).cos; }

} // namespace engine
