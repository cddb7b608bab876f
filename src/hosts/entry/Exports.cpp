#include "hosts/entry/Exports.h"

#include "CORE/Shell.h"
#include "hosts/entry/LibraryHeap.h"
#include "hosts/vst2/NerraVST.h"
#include "hosts/vst3/NerraVST3Factory.h"

#include <windows.h>

namespace __gnu_cxx {
void __freeres() noexcept;  // the C++ runtime's, for tools that look for leaks
}

// What the thread runtime that we link statically does for each thread as it ends.
extern "C" const PIMAGE_TLS_CALLBACK __xl_f;

namespace {

/// The thread runtime gives each thread that calls into it without having been started by it (thread-local data, a
/// one-time initialisation, an exception) an identity of its own: a duplicate of the thread's handle, an event, and
/// the thread's values of thread-local data. It gives them back only when the thread ends, and a host's thread
/// outlives the library. The thread that unloads it, in nearly every host the one that made and ended the instances,
/// gives them back here as it would at its end.
void releaseCallingThread(HINSTANCE module) {
    __xl_f(module, DLL_THREAD_DETACH, nullptr);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH)
        Core::setModuleHandle(module);
    // A host that unloads the library takes back only what the system gave it: the C++ runtime that we link
    // statically would leave its reserve for exceptions behind at every unload, and the thread runtime what it keeps
    // for the host's thread. At the end of the process there is nothing to gain.
    if (reason == DLL_PROCESS_DETACH)
        LibraryHeap::noteDetach(reserved == nullptr);
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        __gnu_cxx::__freeres();
        releaseCallingThread(module);
    }
    return TRUE;
}

Vst2::AEffect* VSTPluginMain(Vst2::audioMasterCallback host) try {
    if (!host || host(nullptr, Vst2::audioMasterVersion, 0, 0, nullptr, 0.0f) == 0)
        return nullptr;
    return (new NerraVST(host))->getAeffect();
} catch (...) {
    return nullptr;
}

Vst3::IPluginFactory* GetPluginFactory() try {
    return NerraVST3Factory::acquire();
} catch (...) {
    return nullptr;
}

// DllMain has recorded the module handle, which is all that there is to set up.
bool InitDll() {
    return true;
}

bool ExitDll() {
    return true;
}
