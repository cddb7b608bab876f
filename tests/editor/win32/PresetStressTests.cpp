// Several instances in several processes save, load, rename and scan one preset folder at once, as they do in a song
// with many instances of one effect, or with two hosts open. The processes are this program again, each running the
// disabled worker below.

#include "CORE/EditorArchive.h"
#include "CORE/Files.h"
#include "CORE/TextConversion.h"
#include "editor/presets/CPresetInterface.h"
#include "editor/presets/CSinglePresetFile.h"
#include "support/TempFolder.h"
#include "support/test_effect/TestEffect.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include <windows.h>

// The editor library wants the archive of a deliverable; the presets here need none of it.
Core::ByteSpan Resources::editorArchive() {
    return {};
}

namespace Moxel {
namespace {

namespace fs = std::filesystem;

constexpr int kSavesPerThread = 1000;
constexpr int kSaverProcesses = 2;
constexpr int kSaversPerProcess = 2;
// Saves 0, 8, 16 up to 992 get a name of their own: 125 a thread, 500 files over the four saving
// threads. The final check walks the same numbers.
constexpr int kOwnPresetEvery = 8;  // the other saves go to the shared names
constexpr std::array<float, 2> kSavedGains = {2.0f, 3.0f};
constexpr float kUnloadedGain = 0.5f;  // neither a saved gain nor the default
const std::array<std::string, 2> kSharedNames = {"Shared 0", "Shared 1"};
// One preset moves back and forth between these two names, so one of them exists at a time.
const std::array<std::string, 2> kMovingNames = {"Moving a", "Moving b"};
// These must survive the scans. "~yox1234.tmp" comes close to the orphan below, but has four
// characters after "~yox" where the orphan has eight.
const std::array<std::string, 3> kUsersOwnFiles = {"~3c80.tmp", "notes.txt", "~yox1234.tmp"};
const std::string kOrphan = "~yox0000beef.tmp";

// The order is also the format of a worker's report, which is written and read by position, and
// the order of kCountNames. kCounts must stay last, as it sizes the arrays.
enum Count { kSaves, kFailedSaves, kLoads, kEmptyLoads, kDamagedLoads, kRenames, kFailedRenames, kScans, kCounts };
const char* const kCountNames[kCounts] = {"saves",         "failed saves", "loads",          "empty loads",
                                          "damaged loads", "renames",      "failed renames", "scans"};
using Counts = std::array<std::atomic<int>, kCounts>;

std::string environment(const char* name) {
    // getenv gives null for a variable that is not set, and a std::string must not be made from
    // null.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string presetPath(const std::string& folder, const std::string& name) {
    // Nothing is put between the two, so the folder has to end in a slash; the test adds it.
    return folder + name + ".fxPreset";
}

std::string ownName(int process, int thread, int save) {
    // Process, thread and save number make the name unique, as in "Own 1-0-16", and let the test
    // work out afterwards which files must exist.
    return "Own " + std::to_string(process) + '-' + std::to_string(thread) + '-' + std::to_string(save);
}

/// Whether the file holds a whole preset of the test effect, whose gain it then sets.
bool loadsWhole(TestEffect& effect, const std::string& path, bool* opened = nullptr) {
    // Set first, so a load that reports success without setting the gain leaves 0.5 and is counted
    // as damaged.
    effect.getParameter(TestEffect::kGain)->setValue(kUnloadedGain);
    const bool read = CSinglePresetFile().load(&effect, path.c_str());
    // Lets the caller tell a file that could not be read from one that was read but gave a wrong
    // gain.
    if (opened)
        *opened = read;
    const float gain = effect.getParameter(TestEffect::kGain)->getValue();
    return read && std::ranges::any_of(kSavedGains, [gain](float saved) { return std::abs(gain - saved) < 1e-4f; });
}

void save(TestEffect& effect, const std::string& path, float gain, Counts& counts) {
    effect.getParameter(TestEffect::kGain)->setValue(gain);
    // Counts attempts, so the sum of saves can be checked exactly even when some of them fail.
    ++counts[kSaves];
    if (!CSinglePresetFile().save(&effect, path.c_str()))
        ++counts[kFailedSaves];
}

void scan(const std::string& folder, Counts& counts) {
    // A new list for each scan, as when another instance opens its editor.
    CPresetInterface list;
    list.setPresetFolder(folder.c_str());
    list.rescan();
    ++counts[kScans];
}

/// Until the savers are done.
void repeat(HANDLE finished, const std::function<void()>& action) {
    // A timeout of zero only polls the event. An action under way is finished before the next
    // look, and any result other than a timeout, a failed wait included, ends the loop.
    while (WaitForSingleObject(finished, 0) == WAIT_TIMEOUT)
        action();
}

void runWorker(const std::string& role, int process, const std::string& folder, HANDLE finished, Counts& counts) {
    std::vector<std::thread> threads;
    // The threads hold references to this function's parameters, which is sound because the
    // threads are joined before it returns.
    const auto scanning = [&] { threads.emplace_back([&] { repeat(finished, [&] { scan(folder, counts); }); }); };
    if (role == "save") {
        // This process's own scan lasts as long as its saves.
        const HANDLE saved = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        std::atomic<int> saving = kSaversPerProcess;
        for (int thread = 0; thread < kSaversPerProcess; ++thread)
            threads.emplace_back([&, thread] {
                TestEffect effect;
                for (int i = 0; i < kSavesPerThread; ++i) {
                    // The thread number shifts the gain, so two threads write different contents
                    // to one file: at i = 2 both save "Shared 0", thread 0 with 2.0 and thread 1
                    // with 3.0.
                    const float gain = kSavedGains[static_cast<std::size_t>(i + thread) % kSavedGains.size()];
                    const std::string name =
                        i % kOwnPresetEvery == 0 ? ownName(process, thread, i) : kSharedNames[i % kSharedNames.size()];
                    save(effect, presetPath(folder, name), gain, counts);
                }
                // The atomic decrement gives zero to exactly one thread, the last to finish, and
                // that one stops the scan.
                if (--saving == 0)
                    SetEvent(saved);
            });
        threads.emplace_back([&] { repeat(saved, [&] { scan(folder, counts); }); });
        for (std::thread& thread : threads)
            thread.join();
        // Closed after the join, since the scanning thread polls this handle until it ends.
        CloseHandle(saved);
        return;
    } else if (role == "load") {
        for (const std::string& name : kSharedNames)
            threads.emplace_back([&] {
                TestEffect effect;
                repeat(finished, [&] {
                    bool opened = false;
                    ++counts[kLoads];
                    // The shared presets exist before the workers start and are only ever
                    // replaced, so a load that finds nothing is a failure just like one that finds
                    // half a file.
                    if (!loadsWhole(effect, presetPath(folder, name), &opened))
                        ++counts[opened ? kDamagedLoads : kEmptyLoads];
                });
            });
        threads.emplace_back([&] {
            CPresetInterface list;
            list.setPresetFolder(folder.c_str());
            // Index of the name the file has now. It changes only when a rename succeeds, so after
            // a failure the same rename is tried again. This works because a single thread in a
            // single process moves the file.
            int from = 0;
            repeat(finished, [&] {
                list.selectPresetByPath(presetPath(folder, kMovingNames[from]).c_str(), PresetPath::Absolute);
                ++counts[kRenames];
                if (list.renameCurrentPreset(kMovingNames[1 - from].c_str()))
                    from = 1 - from;
                else
                    ++counts[kFailedRenames];
            });
        });
    } else {
        scanning();
        scanning();
    }
    for (std::thread& thread : threads)
        thread.join();
}

std::wstring finishedEventName(DWORD parent) {
    // The process number in the name keeps two runs of this program on one computer from stopping
    // each other's workers.
    return L"Local\\yox-preset-stress-" + std::to_wstring(parent);
}

/// Starts this program again as one worker, with the role in its environment.
HANDLE startWorker(const std::string& role, int process, const std::string& folder, const std::string& report) {
    const std::pair<const char*, std::string> settings[] = {
        {"YOX_STRESS_ROLE", role},
        {"YOX_STRESS_PROCESS", std::to_string(process)},
        {"YOX_STRESS_FOLDER", folder},
        {"YOX_STRESS_REPORT", report},
        {"YOX_STRESS_PARENT", std::to_string(GetCurrentProcessId())}};
    // Set in this process, because the worker inherits its environment when it is created. The
    // next call overwrites the values, so workers have to be started one after another.
    for (const auto& [name, value] : settings)
        SetEnvironmentVariableW(Core::toWide(name).c_str(), Core::toWide(value).c_str());
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    // Kept in a string that can be changed, because CreateProcessW may write to the command line
    // it is given. The quotes allow for spaces in the program's path.
    std::wstring line =
        L"\"" + std::wstring(program) +
        L"\" --gtest_also_run_disabled_tests --gtest_filter=PresetStress.DISABLED_Worker --gtest_brief=1";
    STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
    PROCESS_INFORMATION started{};
    // Handles are not inherited, which is why the worker opens the event by name. On failure null
    // goes back to the test, which checks for it.
    if (!CreateProcessW(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return nullptr;
    // Only the process handle is needed; the caller waits on it and has to close it.
    CloseHandle(started.hThread);
    return started.hProcess;
}

std::array<int, kCounts> readReport(const std::string& path) {
    // Starts from zeros, so the report of a worker that ended early adds nothing, and the sum of
    // saves or the counts that must be above zero then fall short.
    std::array<int, kCounts> counts{};
    std::ifstream file(path);
    for (int& count : counts)
        file >> count;
    return counts;
}

/// The names in the folder, the temporary files of saves among them.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::u8path(folder)))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

// GoogleTest passes over a test with this prefix unless told otherwise, so an ordinary run does
// not start it. startWorker passes the flag that enables it.
TEST(PresetStress, DISABLED_Worker) {
    const std::string folder = environment("YOX_STRESS_FOLDER");
    ASSERT_FALSE(folder.empty());
    const HANDLE finished =
        OpenEventW(SYNCHRONIZE, FALSE, finishedEventName(std::stoul(environment("YOX_STRESS_PARENT"))).c_str());
    ASSERT_TRUE(finished);
    Counts counts{};
    runWorker(environment("YOX_STRESS_ROLE"), std::stoi(environment("YOX_STRESS_PROCESS")), folder, finished, counts);
    CloseHandle(finished);
    // Written when runWorker has joined its threads, so the numbers no longer change.
    std::ofstream report(fs::u8path(environment("YOX_STRESS_REPORT")));
    for (const std::atomic<int>& count : counts)
        report << count << ' ';
}

TEST(PresetStress, InstancesThatSaveLoadRenameAndScanAtOnceLoseNothing) {
    const TempFolder presets, reports;
    const std::string folder = presets.path() + '/';
    TestEffect effect;
    // Kept apart from the workers' counts, so the presets saved here do not disturb the exact
    // number of saves expected below.
    Counts planted{};
    for (const std::string& name : kSharedNames)
        save(effect, presetPath(folder, name), kSavedGains[0], planted);
    // The renaming thread starts with index 0, so the file has to exist under the first name.
    save(effect, presetPath(folder, kMovingNames[0]), kSavedGains[0], planted);
    for (const std::string& name : kUsersOwnFiles)
        presets.write(name, "the user's own");
    presets.write(kOrphan, "half a preset");
    ASSERT_EQ(planted[kFailedSaves], 0);

    // Has to exist before the first worker starts, since the workers open it by name and fail
    // without it.
    const HANDLE finished = CreateEventW(nullptr, TRUE, FALSE, finishedEventName(GetCurrentProcessId()).c_str());
    // The savers come first: the wait below takes the first kSaverProcesses handles, and ownName
    // counts processes from 0. The position also names the worker's report.
    std::vector<std::string> roles(kSaverProcesses, "save");
    roles.insert(roles.end(), {"load", "scan"});
    std::vector<HANDLE> workers;
    for (std::size_t i = 0; i < roles.size(); ++i)
        workers.push_back(startWorker(roles[i], static_cast<int>(i), folder, reports.path(std::to_string(i))));
    ASSERT_TRUE(std::ranges::find(workers, nullptr) == workers.end());

    // Only a hang should reach it, whatever else the machine is doing: the workers take seconds, and the test
    // program has five minutes.
    constexpr DWORD kTimeout = 120'000;
    const bool saved = WaitForMultipleObjects(kSaverProcesses, workers.data(), TRUE, kTimeout) == WAIT_OBJECT_0;
    // Set even when the savers ran out of time, so the other workers still get the chance to end
    // by themselves.
    SetEvent(finished);
    const bool ended =
        WaitForMultipleObjects(static_cast<DWORD>(workers.size()), workers.data(), TRUE, kTimeout) == WAIT_OBJECT_0;
    for (const HANDLE worker : workers) {
        // A worker that hangs is ended here, or it would go on using the temporary folder after
        // the test.
        if (!ended)
            TerminateProcess(worker, 1);
        CloseHandle(worker);
    }
    CloseHandle(finished);
    // Checked after the clean-up, because a failed ASSERT leaves the test at once and would skip
    // it.
    ASSERT_TRUE(saved && ended);

    std::array<int, kCounts> total{};
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const std::array<int, kCounts> counts = readReport(reports.path(std::to_string(i)));
        for (int count = 0; count < kCounts; ++count)
            total[count] += counts[count];
    }
    std::string summary;
    for (int count = 0; count < kCounts; ++count)
        summary += std::string(kCountNames[count]) + ' ' + std::to_string(total[count]) + "; ";
    SCOPED_TRACE(summary);
    // 2 processes with 2 threads of 1000 saves each make 4000.
    EXPECT_EQ(total[kSaves], kSaverProcesses * kSaversPerProcess * kSavesPerThread);
    EXPECT_GT(total[kLoads], 0);
    EXPECT_GT(total[kScans], 0);
    EXPECT_GT(total[kRenames], 0);
    for (const Count failure : {kFailedSaves, kEmptyLoads, kDamagedLoads, kFailedRenames})
        EXPECT_EQ(total[failure], 0) << kCountNames[failure];

    // Nothing lost or damaged, nothing left over, and the user's own files untouched.
    int lost = 0;
    for (int process = 0; process < kSaverProcesses; ++process)
        for (int thread = 0; thread < kSaversPerProcess; ++thread)
            for (int i = 0; i < kSavesPerThread; i += kOwnPresetEvery)
                lost += !loadsWhole(effect, presetPath(folder, ownName(process, thread, i)));
    for (const std::string& name : kSharedNames)
        lost += !loadsWhole(effect, presetPath(folder, name));
    // The two results are equal when the preset is found under both names or under neither, and
    // either case counts as one loss. Just one name may load.
    lost += loadsWhole(effect, presetPath(folder, kMovingNames[0])) ==
            loadsWhole(effect, presetPath(folder, kMovingNames[1]));
    EXPECT_EQ(lost, 0);
    // Listed by name and compared with an empty list, so a failure shows which files were left.
    std::vector<std::string> leftovers;
    for (const std::string& name : namesIn(folder))
        if (Core::isReplaceLeftover(name))
            leftovers.push_back(name);
    EXPECT_EQ(leftovers, std::vector<std::string>{});
    for (const std::string& name : kUsersOwnFiles)
        EXPECT_EQ(presets.read(name), "the user's own") << name;
}

}  // namespace Moxel
