/*
 * Checks the support report against invented facts, so that whole strings can be compared. The
 * first test feeds version records straight to the function that describes the system. The second
 * arranges fake facts, writes a report to the fake desktop, finds it again by its name and looks
 * for each section in its text.
 */
#include "services/SupportReport.h"
#include "CORE/Files.h"
#include "CORE/Shell.h"
#include "support/native/CORE/FakeSystem.h"
#include "support/native/services/FakeSystemFacts.h"

#include <gtest/gtest.h>

#include <filesystem>

using Plinx::OsVersion;

TEST(SupportReport, NamesTheOperatingSystemAndItsEdition) {
    // Version 6.1 gives "Windows 7" and product 48 gives "Professional". The service pack gets a
    // line of its own, with a blank line before the build.
    OsVersion seven;
    seven.major = 6;
    seven.minor = 1;
    seven.build = 7601;
    seven.productInfo = 48;
    seven.servicePack = "Service Pack 1";
    seven.processor = OsVersion::Processor::kX64;
    EXPECT_EQ(Plinx::describeOperatingSystem(seven),
              "Microsoft Windows 7 Professional\nService Pack 1\n\nBuild 7601\n\nSystem type: 64-bit Operating "
              "System\n\n");

    // For 10.0 no name is expected after "Microsoft ", but the build and the system type still
    // follow.
    OsVersion ten;
    ten.major = 10;
    ten.build = 19045;
    ten.processor = OsVersion::Processor::kX86;
    EXPECT_EQ(Plinx::describeOperatingSystem(ten),
              "Microsoft \nBuild 19045\n\nSystem type: 32-bit Operating System\n\n");

    // The product type and the suite select the server name and its edition. No processor is set
    // here, so the system type line is left out.
    OsVersion server2003;
    server2003.major = 5;
    server2003.minor = 2;
    server2003.build = 3790;
    server2003.productType = 3;
    server2003.suites = OsVersion::kEnterprise;
    EXPECT_EQ(Plinx::describeOperatingSystem(server2003),
              "Microsoft Windows Server 2003, Enterprise Edition\nBuild 3790\n\n\n");

    // For major version 4 only a line break remains.
    OsVersion old;
    old.major = 4;
    EXPECT_EQ(Plinx::describeOperatingSystem(old), "\n");
}

TEST(SupportReport, WritesTheSectionsAndTheExtrasToTheDesktop) {
    FakeSystem::reset();
    FakeSystemFacts::Facts facts;
    // 16 * 1024^3 bytes, which the report shows as "16.00 GB".
    facts.memory = 17179869184;
    facts.processor = Plinx::ProcessorDescription{"Fast CPU", "Family 6", "GenuineTest"};
    FakeSystemFacts::arrange(facts);

    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so 126 and 11 come out as "2026-12".
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 28;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 7;
    EXPECT_EQ(Plinx::supportReportName("YOX Delay", time), "YOX Delay_support_2026-12-28 09_05_07.txt");

    // The null interface name must appear as "unknown", and the two extras must end the report in
    // this order.
    Plinx::writeSupportReport("YOX Delay", 48000.0f, 512, "1.0.10", nullptr, "\nfirst extra\n", "second extra\n");
    const std::string desktop = getSpecialFolderPath(SpecialFolder::kDesktop);
    std::optional<Core::Bytes> report;
    // The file name holds the time of writing, which the test can't know, so the search goes by
    // prefix and extension. The name is appended to the folder directly, so the folder's path must
    // end in a separator.
    for (const auto& entry : std::filesystem::directory_iterator(desktop))
        if (const std::string name = entry.path().filename().string();
            name.starts_with("YOX Delay_support_") && name.ends_with(".txt"))
            report = Core::readFile(desktop + name);
    ASSERT_TRUE(report);
    const std::string text(Core::asText(*report));
    for (const char* part :
         {"\n\n-\n- System\n-\n\nProcessor  : Fast CPU\nIdentifier : Family 6\nVendor     : GenuineTest\n\n"
          "Installed memory (RAM): 16.00 GB\n\nUser       : ",
          "\n-\n- Host\n-\n\nExecutable : C:/Program Files/Host/Host.exe\n\nVERSIONINFO\nnot available!\n\n"
          "MaxBufSize : 512\nSamplerate : 48000\nInterface  : unknown\n\n"
          "-\n- Product\n-\n\nVendor     : Drumlocke Sound / pannifold Audio\nProduct    : YOX Delay\n"
          "Version    : 1.0.10\nPlatform   : WIN_64\n\n\nfirst extra\nsecond extra\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin\n" << text;

    // A host deep in the file system has its whole path in the report, and the lines after it.
    facts.executable = "C:/" + std::string(3000, 'd') + "/Host.exe";
    // The path is 3012 characters long, far beyond the 260 of MAX_PATH, and must come out uncut
    // with the version section right after it.
    FakeSystemFacts::arrange(facts);
    const std::string host = Plinx::buildHostSection(512, 48000.0f, "VST3");
    EXPECT_NE(host.find("Executable : " + facts.executable + "\n\nVERSIONINFO\n"), std::string::npos);

    FakeSystem::setSpecialFolder(SpecialFolder::kDesktop, "");
    Plinx::writeSupportReport("YOX Other", 48000.0f, 512, "1.0.10", "VST3", nullptr, nullptr);  // no Desktop: nothing
}
