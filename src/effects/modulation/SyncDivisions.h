#pragma once

// [any] The 24 note lengths that the rate knob of YOX Wobblex selects in tempo sync: 4/1 to 1/16 plain, as triplets,
// then dotted. Division d is the LFO's sync code d + 1.

/// The division at the knob position of a rate from 0 to 100 Hz.
int divisionOfRate(float hertz);

const char* divisionName(int division);

/// One cycle in whole frames. Not positive at a tempo that is not usable.
int divisionFrames(int division, float bpm, float sampleRate);
