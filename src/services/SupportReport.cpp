#include "services/SupportReport.h"

#include "CORE/Files.h"
#include "CORE/Shell.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace Plinx {
namespace {

constexpr const char* kPlatform = "WIN_64";

[[gnu::format(printf, 2, 3)]] void append(std::string& text, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length > 0) {
        // Whole, however long: a host's path may have thousands of characters.
        const std::size_t start = text.size();
        text.resize(start + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data() + start, static_cast<std::size_t>(length) + 1, format, again);
        text.pop_back();
    }
    va_end(again);
}

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    return *std::localtime(&now);  // the GUI thread's alone
}

const char* editionOf(uint32_t productInfo) {
    switch (productInfo) {
    case 1:
        return "Ultimate Edition";
    case 2:
        return "Home Basic Edition";
    case 3:
        return "Home Premium Edition";
    case 4:
    case 10:
        return "Enterprise Edition";
    case 6:
        return "Business Edition";
    case 7:
        return "Standard Edition";
    case 8:
        return "Datacenter Edition";
    case 9:
        return "Small Business Server";
    case 11:
        return "Starter Edition";
    case 12:
        return "Datacenter Edition (core installation)";
    case 13:
        return "Standard Edition (core installation)";
    case 14:
        return "Enterprise Edition (core installation)";
    case 15:
        return "Enterprise Edition for Itanium-based Systems";
    case 17:
        return "Web Server Edition";
    case 18:
        return "Cluster Server Edition";
    case 25:
        return "Small Business Server Premium Edition";
    case 48:
        return "Professional";
    default:
        return "";
    }
}

std::string windowsServer2003(const OsVersion& os, bool workstation) {
    using Processor = OsVersion::Processor;
    const auto has = [&](uint16_t suite) { return (os.suites & suite) != 0; };
    std::string text;
    if (os.serverR2)
        text = "Windows Server 2003 R2, ";
    else if (has(OsVersion::kStorageServer))
        text = "Windows Storage Server 2003";
    else if (has(OsVersion::kHomeServer))
        text = "Windows Home Server";
    else if (workstation && os.processor == Processor::kX64)
        return "Windows XP Professional x64 Edition";
    else
        text = "Windows Server 2003, ";
    if (workstation)
        return text;
    if (os.processor == Processor::kItanium) {
        if (has(OsVersion::kDatacenter))
            text += "Datacenter Edition for Itanium-based Systems";
        else if (has(OsVersion::kEnterprise))
            text += "Enterprise Edition for Itanium-based Systems";
    } else if (os.processor == Processor::kX64) {
        text += has(OsVersion::kDatacenter)   ? "Datacenter x64 Edition"
                : has(OsVersion::kEnterprise) ? "Enterprise x64 Edition"
                                              : "Standard x64 Edition";
    } else {
        text += has(OsVersion::kComputeServer) ? "Compute Cluster Edition"
                : has(OsVersion::kDatacenter)  ? "Datacenter Edition"
                : has(OsVersion::kEnterprise)  ? "Enterprise Edition"
                : has(OsVersion::kBlade)       ? "Web Edition"
                                               : "Standard Edition";
    }
    return text;
}

}  // namespace

std::string describeOperatingSystem(const OsVersion& os) {
    if (os.platform != OsVersion::kPlatformNt || os.major <= 4)
        return "\n";
    const bool workstation = os.productType == OsVersion::kWorkstation;
    std::string text = "Microsoft ";
    if (os.major == 6) {
        static constexpr const char* kNames[][2] = {{"Windows Vista ", "Windows Server 2008 "},
                                                    {"Windows 7 ", "Windows Server 2008 R2 "},
                                                    {"Windows 8 ", "Windows Server 2012 "}};
        if (os.minor <= 2)
            text += kNames[os.minor][workstation ? 0 : 1];
        text += editionOf(os.productInfo);
    } else if (os.major == 5 && os.minor == 2) {
        text += windowsServer2003(os, workstation);
    } else if (os.major == 5 && os.minor == 1) {
        text += std::string("Windows XP ") + ((os.suites & OsVersion::kPersonal) ? "Home Edition" : "Professional");
    } else if (os.major == 5 && os.minor == 0) {
        text += "Windows 2000 ";
        text += workstation                            ? "Professional"
                : (os.suites & OsVersion::kDatacenter) ? "Datacenter Server"
                : (os.suites & OsVersion::kEnterprise) ? "Advanced Server"
                                                       : "Server";
    }
    if (!os.servicePack.empty())
        text += "\n" + os.servicePack + "\n";
    append(text, "\nBuild %u\n\n", os.build);
    if (os.major >= 6) {
        text += "System type: ";
        text += os.processor == OsVersion::Processor::kX64   ? "64"
                : os.processor == OsVersion::Processor::kX86 ? "32"
                                                             : "";
        text += "-bit Operating System\n";
    }
    return text + "\n";
}

std::string buildSystemSection() {
    const std::tm now = localNow();
    std::string text;
    append(text, "%04d-%02d-%02d %02d:%02d:%02d\n\n", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
           now.tm_min, now.tm_sec);
    text += "-\n- System\n-\n\n";
    if (const std::optional<OsVersion> os = SystemFacts::operatingSystem())
        text += describeOperatingSystem(*os);
    if (const std::optional<ProcessorDescription> cpu = SystemFacts::processor()) {
        append(text, "Processor  : %s\n", cpu->name.c_str());
        append(text, "Identifier : %s\n", cpu->identifier.c_str());
        append(text, "Vendor     : %s\n\n", cpu->vendor.c_str());
    }
    append(text, "Installed memory (RAM): %.2f GB\n",
           static_cast<double>(static_cast<float>(SystemFacts::installedMemory()) * 0x1p-30f));
    std::string user;
    const bool admin = isAdminUser(&user);
    append(text, "\nUser       : %s\n", user.c_str());
    append(text, "Admin      : %s\n", admin ? "yes" : "no");
    return text;
}

std::string buildHostSection(int32_t blockSize, float sampleRate, const char* interfaceName) {
    std::string text = "\n-\n- Host\n-\n\n";
    append(text, "Executable : %s\n\n", SystemFacts::executablePath().c_str());
    text += "VERSIONINFO\n";
    if (const std::optional<HostVersion> host = SystemFacts::hostVersion())
        append(text, "Name       : %s\nVendor     : %s\nVersion    : %s\n", host->name.c_str(), host->vendor.c_str(),
               host->version.c_str());
    else
        text += "not available!\n\n";
    append(text, "MaxBufSize : %i\nSamplerate : %.0f\nInterface  : %s\n\n", blockSize, static_cast<double>(sampleRate),
           interfaceName ? interfaceName : "unknown");
    return text;
}

std::string buildProductSection(const char* productName, const char* versionText) {
    std::string text = "-\n- Product\n-\n\n";
    text += "Vendor     : Drumlocke Sound / pannifold Audio\n";
    append(text, "Product    : %s\n", productName ? productName : "");
    append(text, "Version    : %s\n", versionText ? versionText : "");
    append(text, "Platform   : %s\n", kPlatform);
    return text + "\n";
}

std::string supportReportName(const char* productName, const std::tm& time) {
    std::string name;
    append(name, "%s_support_%04d-%02d-%02d %02d_%02d_%02d.txt", productName ? productName : "", time.tm_year + 1900,
           time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    return name;
}

void writeSupportReport(const char* productName, float sampleRate, int32_t blockSize, const char* versionText,
                        const char* interfaceName, const char* firstExtra, const char* secondExtra) {
    const std::string product = buildProductSection(productName, versionText);
    std::string desktop = sdkGetSpecialFolderPath(SpecialFolder::kDesktop);
    const std::string name = supportReportName(productName, localNow());
    if (desktop.empty())
        return;
    if (desktop.back() != '/')
        desktop += '/';
    std::string report = buildSystemSection() + buildHostSection(blockSize, sampleRate, interfaceName) + product;
    if (firstExtra)
        report += firstExtra;
    if (secondExtra)
        report += secondExtra;
    Core::writeFile(desktop + name, Core::asBytes(report));
}

}  // namespace Plinx
