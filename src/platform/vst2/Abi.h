/*
 * Declares the records, numbers and function types through which a host and a plug-in talk. The
 * plug-in hands out an AEffect, and the host calls its function pointers with that same record as
 * the first argument. Requests travel as opcodes with a few loosely typed arguments whose meaning
 * depends on the opcode, in one direction through the dispatcher and in the other through the host
 * callback. Field order, field widths and enumerator values are all part of the interface, so none
 * of them can change freely.
 */
#pragma once

#include <cstddef>
#include <cstdint>

/// The VST 2.4 binary interface of 64-bit Windows. Hosts read these records directly; Abi.cpp pins their layout.
namespace Vst2 {

// The first character is in the highest byte, so on a little-endian machine the bytes in memory
// read 'P', 't', 's', 'V'.
inline constexpr int32_t kEffectMagic = 0x56737450;     // 'VstP'
inline constexpr int32_t kEffectIdentity = 0x4E764566;  // 'NvEf'
// The version times 1000, as answered to effGetVstVersion.
inline constexpr int32_t kVstVersion = 2400;

// No call passes the size of its text buffer. These are safe with every host; they include the terminator.
inline constexpr size_t kProgramNameSize = 24;
inline constexpr size_t kParameterTextSize = 24;
inline constexpr size_t kEffectNameSize = 32;
inline constexpr size_t kVendorTextSize = 64;

// Declared ahead because the two function types below take or return a pointer to it.
struct AEffect;

using audioMasterCallback = int64_t (*)(AEffect*, int32_t opcode, int32_t index, int64_t value, void* ptr, float opt);
using EntryPoint = AEffect* (*)(audioMasterCallback);

struct AEffect {
    int32_t magic;
    int64_t (*dispatcher)(AEffect*, int32_t opcode, int32_t index, int64_t value, void* ptr, float opt);
    void (*process)(AEffect*, float** inputs, float** outputs, int32_t frames);
    void (*setParameter)(AEffect*, int32_t index, float value);
    float (*getParameter)(AEffect*, int32_t index);
    int32_t numPrograms;
    int32_t numParams;
    int32_t numInputs;
    int32_t numOutputs;
    int32_t flags;
    // Hosts may keep their own data here, so plug-in code should leave it alone once the host has
    // the record.
    int64_t hostReserved[2];
    int32_t initialDelay;
    int32_t obsolete[2];
    float ioRatio;
    // AudioEffectX stores its own this pointer here and casts it back to exactly that type.
    // Storing a pointer of a derived type could give a wrong address after the cast.
    void* object;
    void* user;
    int32_t uniqueID;
    int32_t version;
    void (*processReplacing)(AEffect*, float** inputs, float** outputs, int32_t frames);
    void (*processDoubleReplacing)(AEffect*, double** inputs, double** outputs, int32_t frames);
    uint8_t reserved[56];
};

// Single bits that are combined in AEffect::flags; a synth that replaces its output has 0x10 |
// 0x100 = 0x110.
enum EffectFlag : int32_t {
    kHasEditor = 0x1,
    kCanReplace = 0x10,
    kProgramsAreChunks = 0x20,
    kIsSynth = 0x100,
    kCanDoubleReplace = 0x1000,
};

/// What a host asks of a plug-in.
enum EffectOpcode : int32_t {
    // AudioEffectX has no case for this request, so it is answered with 0 like an unknown number.
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effIdentify = 22,
    effGetChunk = 23,
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effGetProgramNameIndexed = 29,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effSetSpeakerArrangement = 42,
    effSetBypass = 44,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effVendorSpecific = 50,
    effCanDo = 51,
    effGetTailSize = 52,
    effGetParameterProperties = 56,
    effGetVstVersion = 58,
    effEditKeyDown = 59,
    effEditKeyUp = 60,
    effShellGetNextPlugin = 70,
    effStartProcess = 71,
    effStopProcess = 72,
    effBeginLoadBank = 75,
    effBeginLoadProgram = 76,
    effGetNumMidiInputChannels = 78,
    effGetNumMidiOutputChannels = 79,
};

/// What a plug-in asks of its host.
enum HostOpcode : int32_t {
    // These numbers overlap with those of EffectOpcode: 7 is audioMasterGetTime here but
    // effGetParamDisplay there. Only the direction of the call tells them apart.
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterCurrentId = 2,
    audioMasterIdle = 3,
    audioMasterWantMidi = 6,
    audioMasterGetTime = 7,
    audioMasterIOChanged = 13,
    audioMasterGetVendorString = 32,
    audioMasterGetProductString = 33,
    audioMasterGetVendorVersion = 34,
    audioMasterCanDo = 37,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44,
};

enum PlugCategory : int32_t { kPlugCategUnknown = 0, kPlugCategSynth = 2, kPlugCategShell = 10 };

// Used both ways: getTimeInfo passes a mask of wanted items, and VstTimeInfo::flags says what
// holds. A caller that needs position and tempo asks for 0x200 | 0x400 = 0x600.
enum TimeInfoFlag : int32_t {
    kVstTransportChanged = 0x1,
    kVstTransportPlaying = 0x2,
    kVstTransportCycleActive = 0x4,
    kVstTransportRecording = 0x8,
    kVstAutomationWriting = 0x40,
    kVstAutomationReading = 0x80,
    kVstPpqPosValid = 0x200,
    kVstTempoValid = 0x400,
    kVstBarsValid = 0x800,
    // A request mask that sets all sixteen low bits, including those without a name here.
    kVstAllTimeInfo = 0xFFFF,
};

struct VstTimeInfo {
    double samplePos;
    double sampleRate;
    double nanoSeconds;
    double ppqPos;
    double tempo;
    double barStartPos;
    double cycleStartPos;
    double cycleEndPos;
    int32_t timeSigNumerator;
    int32_t timeSigDenominator;
    int32_t smpteOffset;
    int32_t smpteFrameRate;
    int32_t samplesToNextClock;
    // The Valid bits have to be checked before the musical fields are used, since a host may not
    // fill what it was asked for.
    int32_t flags;
};

// Compare the type with this before reading anything past the fourth field of an event.
inline constexpr int32_t kVstMidiType = 1;

/// Every kind of event starts with the first four fields; the rest exists only when the type is kVstMidiType.
struct VstMidiEvent {
    int32_t type;
    int32_t byteSize;
    int32_t deltaFrames;
    int32_t flags;
    int32_t noteLength;
    int32_t noteOffset;
    uint8_t midiData[4];
    int8_t detune;
    uint8_t noteOffVelocity;
    uint8_t reserved[2];
};

/// Followed in memory by numEvents pointers.
struct VstEvents {
    int32_t numEvents;
    // Its alignment brings the record to 16 bytes, which is where the pointer array starts.
    int64_t reserved;

    // The index is not checked and must lie in 0 .. numEvents - 1. The array starts right after
    // this record, so at(2) reads the pointer at byte 16 + 2 * 8 = 32.
    const VstMidiEvent* at(int32_t index) const {
        return reinterpret_cast<const VstMidiEvent* const*>(this + 1)[index];
    }
};

// Edges, not sizes: the width is right - left and the height is bottom - top. Sixteen bits end at
// 32767.
struct ERect {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};

enum PinFlag : int32_t { kPinIsActive = 0x1, kPinIsStereo = 0x2 };
enum Arrangement : int32_t { kArrangementMono = 0, kArrangementStereo = 1 };

struct VstPinProperties {
    char label[64];
    int32_t flags;
    int32_t arrangementType;
    char shortLabel[8];
    uint8_t reserved[48];
};

struct VstParameterProperties {
    float stepFloat;
    float smallStepFloat;
    float largeStepFloat;
    char label[64];
    int32_t flags;
    int32_t minInteger;
    int32_t maxInteger;
    int32_t stepInteger;
    int32_t largeStepInteger;
    char shortLabel[8];
    int16_t displayIndex;
    int16_t category;
    int16_t numParametersInCategory;
    // Spelled out because a char array needs no alignment: without this field categoryLabel would
    // start at 110 instead of 112.
    int16_t padding;
    char categoryLabel[24];
    uint8_t reserved[16];
};

/// Followed in memory by one record for each speaker, which we never read.
struct VstSpeakerArrangement {
    int32_t type;
    int32_t numChannels;
};

// Not read from host memory: the dispatcher builds it from the separate arguments of a key
// request, so its layout is not pinned.
struct VstKeyCode {
    int32_t character;
    uint8_t virt;
    uint8_t modifier;
};

}  // namespace Vst2
