#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The VST 3 binary interface of 64-bit Windows. Records.cpp pins the layout of the records.
namespace Vst3 {

/// Note that true is 0.
using Result = int32_t;
inline constexpr Result kResultOk = 0;
inline constexpr Result kResultTrue = 0;
inline constexpr Result kResultFalse = 1;
inline constexpr Result kNotImplemented = static_cast<Result>(0x80004001);
inline constexpr Result kNoInterface = static_cast<Result>(0x80004002);
inline constexpr Result kInternalError = static_cast<Result>(0x80004005);
inline constexpr Result kNotInitialized = static_cast<Result>(0x8000FFFF);
inline constexpr Result kOutOfMemory = static_cast<Result>(0x8007000E);
inline constexpr Result kInvalidArgument = static_cast<Result>(0x80070057);

constexpr Result toResult(bool success) {
    return success ? kResultTrue : kResultFalse;
}

using Bool = uint8_t;
using Uid = std::array<uint8_t, 16>;
using ParamId = uint32_t;
using SpeakerArrangement = uint64_t;

inline constexpr size_t kString128Size = 128;
using String128 = char16_t[kString128Size];

inline constexpr int32_t kUnicode = 0x10;
inline constexpr int32_t kManyInstances = 0x7FFFFFFF;
inline constexpr char kAudioModuleClass[] = "Audio Module Class";
inline constexpr char kEditorView[] = "editor";
inline constexpr char kPlatformTypeHwnd[] = "HWND";

inline constexpr SpeakerArrangement kStereo = 0x3;
inline constexpr SpeakerArrangement kMono = 0x80000;
inline constexpr uint32_t kDefaultActive = 0x1;
inline constexpr int32_t kRootUnitId = 0;
inline constexpr int32_t kNoParentUnitId = -1;
inline constexpr int32_t kAllPrograms = -1;
inline constexpr uint32_t kNoTail = 0;
inline constexpr uint32_t kInfiniteTail = 0xFFFFFFFF;

enum MediaType : int32_t { kAudio = 0, kEvent = 1 };
enum BusDirection : int32_t { kInput = 0, kOutput = 1 };
enum BusType : int32_t { kMain = 0, kAux = 1 };
enum ProcessMode : int32_t { kRealtime = 0, kPrefetch = 1, kOffline = 2 };
enum SampleSize : int32_t { kSample32 = 0, kSample64 = 1 };
enum SeekOrigin : int32_t { kSeekStart = 0, kSeekCurrent = 1, kSeekEnd = 2 };
enum EventType : uint16_t { kNoteOnEvent = 0, kNoteOffEvent = 1, kDataEvent = 2 };
enum ControllerNumber : int16_t { kAfterTouch = 128, kPitchBend = 129, kCountCtrlNumber = 130 };

enum ParameterFlag : int32_t { kCanAutomate = 0x1, kIsList = 0x8, kIsProgramChange = 0x8000, kIsBypass = 0x10000 };

enum RestartFlag : int32_t {
    kIoChanged = 0x2,
    kParamValuesChanged = 0x4,
    kLatencyChanged = 0x8,
    kParamTitlesChanged = 0x10,
};

enum ContextFlag : uint32_t {
    kPlaying = 0x2,
    kCycleActive = 0x4,
    kRecording = 0x8,
    kProjectTimeMusicValid = 0x200,
    kTempoValid = 0x400,
    kBarPositionValid = 0x800,
};

enum KeyModifier : int16_t {
    kShiftKey = 1,
    kAlternateKey = 2,
    kCommandKey = 4,  ///< Ctrl
    kControlKey = 8,  ///< the Windows key
};

/// Virtual keys from this one up stand for the characters from '0' up.
inline constexpr int16_t kFirstCharacterKey = 128;

struct PFactoryInfo {
    char vendor[64];
    char url[256];
    char email[128];
    int32_t flags;
};

struct PClassInfo {
    Uid cid;
    int32_t cardinality;
    char category[32];
    char name[64];
};

struct PClassInfo2 {
    Uid cid;
    int32_t cardinality;
    char category[32];
    char name[64];
    uint32_t classFlags;
    char subCategories[128];
    char vendor[64];
    char version[64];
    char sdkVersion[64];
};

struct PClassInfoW {
    Uid cid;
    int32_t cardinality;
    char category[32];
    char16_t name[64];
    uint32_t classFlags;
    char subCategories[128];
    char16_t vendor[64];
    char16_t version[64];
    char16_t sdkVersion[64];
};

struct BusInfo {
    MediaType mediaType;
    BusDirection direction;
    int32_t channelCount;
    String128 name;
    BusType busType;
    uint32_t flags;
};

struct RoutingInfo {
    MediaType mediaType;
    int32_t busIndex;
    int32_t channel;
};

struct ParameterInfo {
    ParamId id;
    String128 title;
    String128 shortTitle;
    String128 units;
    int32_t stepCount;  ///< 0 for a continuous value, otherwise one less than the number of values
    double defaultNormalizedValue;
    int32_t unitId;
    int32_t flags;
};

struct ProcessSetup {
    ProcessMode processMode;
    SampleSize symbolicSampleSize;
    int32_t maxSamplesPerBlock;
    double sampleRate;
};

struct AudioBusBuffers {
    int32_t numChannels;
    uint64_t silenceFlags;
    float** channelBuffers32;
};

struct ProcessContext {
    uint32_t state;
    double sampleRate;
    int64_t projectTimeSamples;
    int64_t systemTime;
    int64_t continousTimeSamples;
    double projectTimeMusic;
    double barPositionMusic;
    double cycleStartMusic;
    double cycleEndMusic;
    double tempo;
    int32_t timeSigNumerator;
    int32_t timeSigDenominator;
    uint8_t chord[4];
    int32_t smpteOffsetSubframes;
    uint32_t frameRate[2];
    int32_t samplesToNextClock;
};

struct IParameterChanges;
struct IEventList;

/// Every pointer may be null.
struct ProcessData {
    ProcessMode processMode;
    SampleSize symbolicSampleSize;
    int32_t numSamples;
    int32_t numInputs;  ///< buses, not channels
    int32_t numOutputs;
    AudioBusBuffers* inputs;
    AudioBusBuffers* outputs;
    IParameterChanges* inputParameterChanges;
    IParameterChanges* outputParameterChanges;
    IEventList* inputEvents;
    IEventList* outputEvents;
    ProcessContext* processContext;
};

struct NoteOnEvent {
    int16_t channel;
    int16_t pitch;
    float tuning;
    float velocity;
    int32_t length;
    int32_t noteId;
};

struct NoteOffEvent {
    int16_t channel;
    int16_t pitch;
    float velocity;
    int32_t noteId;
    float tuning;
};

struct DataEvent {
    uint32_t size;
    uint32_t type;
    const uint8_t* bytes;
};

struct Event {
    int32_t busIndex;
    int32_t sampleOffset;
    double ppqPosition;
    uint16_t flags;
    EventType type;
    union {
        NoteOnEvent noteOn;
        NoteOffEvent noteOff;
        DataEvent data;
    };
};

struct UnitInfo {
    int32_t id;
    int32_t parentUnitId;
    String128 name;
    int32_t programListId;
};

struct ProgramListInfo {
    int32_t id;
    String128 name;
    int32_t programCount;
};

struct ViewRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

}  // namespace Vst3
