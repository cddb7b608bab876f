// A library that uses what the C++ runtime keeps for each library that it is linked into, and nothing else: threads,
// thread-local data, one-time initialisation and exceptions. What it leaves behind when it is unloaded is the
// runtime's, not ours.

#include <windows.h>

#include <mutex>
#include <stdexcept>
#include <thread>

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

thread_local int counter = 0;
std::once_flag once;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr)
        __gnu_cxx::__freeres();
    return TRUE;
}

extern "C" __declspec(dllexport) int useTheRuntime() {
    std::thread([] { ++counter; }).join();
    std::call_once(once, [] { ++counter; });
    try {
        throw std::runtime_error("thrown");
    } catch (const std::exception&) {
        ++counter;
    }
    return counter + (std::this_thread::get_id() == std::thread::id() ? 1 : 0);
}
