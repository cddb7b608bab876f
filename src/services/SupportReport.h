#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace Plinx {

/// [gui] Writes "<product>_support_<date and time>.txt" to the Desktop: facts about the computer, the host and the
/// plug-in, then the extra texts. Nothing is written without a Desktop; failures are not reported.
void writeSupportReport(const char* productName, float sampleRate, int32_t blockSize, const char* versionText,
                        const char* interfaceName, const char* firstExtra, const char* secondExtra);

/// The operating system as the version functions describe it.
struct OsVersion {
    enum class Processor { kOther, kX86, kX64, kItanium };
    static constexpr uint32_t kPlatformNt = 2;
    static constexpr uint8_t kWorkstation = 1;
    enum Suite : uint16_t {
        kEnterprise = 0x0002,
        kBlade = 0x0400,
        kDatacenter = 0x0080,
        kPersonal = 0x0200,
        kStorageServer = 0x2000,
        kComputeServer = 0x4000,
        kHomeServer = 0x8000,
    };

    uint32_t platform = kPlatformNt;
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    uint16_t suites = 0;
    uint8_t productType = kWorkstation;
    std::string servicePack;   ///< UTF-8
    uint32_t productInfo = 0;  ///< the edition, for major version 6
    bool serverR2 = false;
    Processor processor = Processor::kOther;
};

struct ProcessorDescription {
    std::string name;
    std::string identifier;
    std::string vendor;
};

struct HostVersion {
    std::string name;
    std::string vendor;
    std::string version;
};

/// What the report reads of the system; each platform has its own.
namespace SystemFacts {
/// [gui] None when the version can't be read.
std::optional<OsVersion> operatingSystem();
/// [gui] None when the processor's key can't be opened.
std::optional<ProcessorDescription> processor();
/// [gui] Bytes.
uint64_t installedMemory();
/// [gui] The host program, with its path.
std::string executablePath();
/// [gui] None when the host has no version information or hasn't loaded the library that reads it.
std::optional<HostVersion> hostVersion();
}  // namespace SystemFacts

/// The lines of the report that name the operating system.
std::string describeOperatingSystem(const OsVersion& os);
std::string buildSystemSection();
std::string buildHostSection(int32_t blockSize, float sampleRate, const char* interfaceName);
std::string buildProductSection(const char* productName, const char* versionText);
/// The name of the report file for the product at the local time given.
std::string supportReportName(const char* productName, const std::tm& localTime);

}  // namespace Plinx
