#pragma once

#include <cstdint>

/// The host's transport at the first frame of a block; zero where the host reports nothing.
struct TransportInfo {
    double samplePosition = 0.0;
    double ppqPosition = 0.0;       ///< in quarter notes
    double barStartPosition = 0.0;  ///< in quarter notes
    float tempo = 0.0f;             ///< quarter notes a minute
    int32_t samplesToNextBeat = 0;
    bool transportChanged = false;
    bool playing = false;
    bool cycleActive = false;
    bool recording = false;
    bool automationWriting = false;
    bool automationReading = false;
    int32_t timeSigNumerator = 0;
    int32_t timeSigDenominator = 0;

    /// Moves on to a later frame of the same host block. `samplesToNextBeat` may become negative.
    void advance(int frames, double sampleRate);
};

/// Whether lengths and rates can be derived from a tempo: it is positive and finite.
bool isUsableTempo(float bpm);

/// Frames to the next quarter note: a whole beat when the position is on one. Tempos below 10 count as 10.
int32_t samplesToNextBeat(double tempo, double ppqPosition, double sampleRate);

/// Frames to the next point of a grid, 0 when on one. Grids 0 to 5 are whole to thirty-second notes.
int32_t samplesToNextGridPoint(double samplePosition, double tempo, double sampleRate, uint32_t grid);
