#pragma once

/// Musical durations. The codes run without a gap, so a loop or a stored integer may stand in for them.
enum NoteLength : int {
    kNote4_1 = 1,
    kNote2_1,
    kNote1_1,
    kNote1_2,
    kNote1_4,
    kNote1_8,
    kNote1_16,
    kNote1_32,
    kNote1_64,
    kNote1_128,
    kNote1_256,

    kLongestNote = kNote4_1,
    kShortestNote = kNote1_256,
};

/// The duration at a tempo, a whole note being four beats; 0 at tempo 0. An unknown code counts as a whole note.
float noteLengthToMs(float bpm, int code);

/// The same in whole samples, rounded down.
int noteLengthSamples(float bpm, int code, float sampleRate);

/// "4/1" .. "1/256"; empty for an unknown code.
const char* noteLengthName(int code);
