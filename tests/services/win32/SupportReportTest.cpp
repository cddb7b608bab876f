/*
 * Writes a report about the real machine to the real desktop, reads it back, deletes it and looks
 * for the parts of its text that can be known beforehand.
 */
#include "services/SupportReport.h"
#include "CORE/Files.h"
#include "CORE/Shell.h"

#include <gtest/gtest.h>

#include <filesystem>

// Under Wine: the facts come from the system itself.
TEST(SupportReport, DescribesThisSystemOnTheDesktop) {
    const std::string desktop = getSpecialFolderPath(SpecialFolder::kDesktop);
    ASSERT_FALSE(desktop.empty());
    Plinx::writeSupportReport("YOX ReportTest", 44100.0f, 1024, "1.0.10", "VST2", "\nextra\n", nullptr);
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(desktop)))
        if (const std::string name = entry.path().filename().string(); name.starts_with("YOX ReportTest_support_")) {
            // Read before the file is deleted; value() throws if that fails. Every file with the
            // prefix is removed, including any that an earlier run left behind.
            text = std::string(Core::asText(Core::readFile(desktop + name).value()));
            Core::deleteFile(desktop + name);
        }
    // Still empty if no report was found on the desktop.
    ASSERT_FALSE(text.empty());
    // Values that depend on the machine, such as the build, the memory and the user, are checked
    // by their labels only. The host is the test program itself, hence services_tests.exe.
    for (const char* part : {"\n-\n- System\n-\n\nMicrosoft ", "\nBuild ", "System type: 64-bit Operating System\n",
                             "Installed memory (RAM): ", " GB\n\nUser       : ", "\nAdmin      : ",
                             "\n-\n- Host\n-\n\nExecutable : ", "services_tests.exe\n\nVERSIONINFO\n",
                             "MaxBufSize : 1024\nSamplerate : 44100\nInterface  : VST2\n\n-\n- Product\n-\n\n",
                             "Product    : YOX ReportTest\nVersion    : 1.0.10\nPlatform   : WIN_64\n\n\nextra\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin\n" << text;
}
