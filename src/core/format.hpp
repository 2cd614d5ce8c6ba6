#pragma once
// Times and numbers as the race screens show them.
#include <string>

namespace core {

// Long form "mm:ss:ttt" (minutes not limited to two digits); short form
// (short_form not 0) "ss:hh", seconds and hundredths cut, not rounded, for
// gaps under a minute. A negative time is the positive one with a "-".
std::string FormatTime(int ms, int short_form);

// The value with nine significant digits, cut (not rounded) to n digits
// after the decimal point; n = 0 keeps only the whole part.
std::string FormatDecimals(float value, int n);

// Clamp a variable in place: below min it becomes min, then above max it
// becomes max (so min above max gives max); a float that is not a number
// ends up at max.
void ClampInt(int& value, int min, int max);
void ClampFloat(float& value, float min, float max);
void ClampDouble(double& value, double min, double max);

}  // namespace core
