#pragma once

#include <cstddef>
#include <cstdint>

// This folder stands in for the AAX kit, and holds no more than the wrapper in hosts/aax needs of it. The interface's
// binary form is not public, so the one here is our own: the test host speaks it, and no commercial host does.

namespace Aax {

using Result = int32_t;

inline constexpr Result kSuccess = 0;
inline constexpr Result kUnknownParameter = -1;
inline constexpr Result kMissingObject = -20004;
inline constexpr Result kUnknownChunk = -20006;
inline constexpr Result kNoChunkData = -20008;
inline constexpr Result kNotProvided = -20009;
inline constexpr Result kUnexpected = static_cast<Result>(0x8000FFFF);  ///< in place of an exception

enum class Property : int32_t {
    ManufacturerId = 11,
    ProductId = 12,
    NativePluginId = 13,
    InputStem = 51,
    OutputStem = 52,
    AlwaysSet = 60,
    SideChainSupported = 116,
};

enum class Category : int32_t { None = 0, SoftwareGenerator = 2048 };
enum class Creator : int32_t { EffectParameters = 0, EffectGui = 1 };
enum class MidiNodeType : int32_t { LocalInput = 0, Transport = 3 };
enum class PortType : int32_t { Unbuffered = 1 };
enum class UpdateSource : int32_t { Unspecified = 0, Chunk = 2 };
enum class ContainerType : int32_t { None = 0, Win32Window = 3 };
enum class ParameterType : int32_t { Continuous, Discrete };

inline constexpr int32_t kControlsChunkId = 'elck';
inline constexpr const char* kMasterBypassId = "MasterBypassID";

/// The texts live as long as the instance.
struct ParameterInfo {
    const char* id;
    const char* name;
    double defaultNormalized;
    int32_t steps;
    ParameterType type;
    bool automatable;
};

}  // namespace Aax

enum AAX_EStemFormat : int32_t { AAX_eStemFormat_Mono = 1, AAX_eStemFormat_Stereo = 0x10002 };

/// The head of a block that the host allocates with room for `fSize` bytes of data.
struct AAX_SPlugInChunk {
    int32_t fSize;
    int32_t fVersion;
    int32_t hostIds[4];  ///< manufacturer, product, plug-in and chunk: the host's to write
    char fName[32];
    char fData[1];
};
static_assert(offsetof(AAX_SPlugInChunk, fName) == 24 && offsetof(AAX_SPlugInChunk, fData) == 56);

struct AAX_CMidiPacket {
    uint32_t mTimestamp;  ///< frames from the start of the block
    uint32_t length;
    uint8_t mData[4];
    bool immediate;
};

struct AAX_Point {
    float horz = 0.0f;
    float vert = 0.0f;
};

struct AAX_Rect {
    AAX_Point origin;
    AAX_Point size;
};
