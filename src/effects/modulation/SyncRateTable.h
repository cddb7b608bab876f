#pragma once

#include <array>
#include <span>
#include <string_view>

// The note lengths that the phaser and the flanger synchronise to. A code's units digit picks the note, 1/16 to 32/1;
// its tens digit makes it plain, dotted or a triplet. `lfoSyncRate` and the delay number their notes differently.
// [any] throughout.

inline constexpr int kSyncCodeCount = 30;

inline constexpr std::array<std::string_view, 10> syncBaseNames{"1/16", "1/8", "1/4", "1/2",  "1/1",
                                                                "2/1",  "4/1", "8/1", "16/1", "32/1"};

/// Terminated texts, by code.
using SyncRateNames = std::array<std::array<char, 6>, kSyncCodeCount>;

constexpr SyncRateNames buildSyncRateNames() {
    constexpr std::array kSuffixes{'\0', 'D', 'T'};
    SyncRateNames names{};
    for (size_t code = 0; code < names.size(); ++code) {
        const std::string_view note = syncBaseNames[code % syncBaseNames.size()];
        const size_t length = note.copy(names[code].data(), note.size());
        names[code][length] = kSuffixes[code / syncBaseNames.size()];
    }
    return names;
}

inline constexpr SyncRateNames syncRateNames = buildSyncRateNames();

/// The code that the value of a synced rate parameter selects.
int toSyncCode(float value);

/// The length of a plain note, at least 1. Dotted and triplet codes count as a whole note.
int syncNoteSamples(float bpm, int code, float sampleRate);

/// The rate whose period is the note, rounded down to whole samples; 0 when that leaves none, as at tempo 0.
float syncCodeRateHz(int code, float bpm, float sampleRate);

// Display callbacks

void formatSyncRateName(float value, std::span<char> text, bool withUnit);
void formatOneDecimal(float value, std::span<char> text, bool withUnit);
