#pragma once
// The two rules that keep the cars' feel independent of the step rate.

namespace race {

// gamespeed / updatespersecond: every per-step movement is multiplied by it.
float GetSpeedFactor();

// A per-step decay factor k applied as k ^ (60 / updatespersecond), so a
// decay tuned for 60 steps a second takes the same time at any rate.
double StepDecay(double k);

}  // namespace race
