#include "hosts/entry/Exports.h"

#include "CORE/Shell.h"
#include "hosts/vst2/NerraVST.h"
#include "hosts/vst3/NerraVST3Factory.h"

#include <windows.h>

namespace __gnu_cxx {
void __freeres() noexcept;  // the C++ runtime's, for tools that look for leaks
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH)
        Core::setModuleHandle(module);
    // A host that unloads the library takes back only what the system gave it: the C++ runtime that we link
    // statically would leave its reserve for exceptions behind at every unload. At the end of the process there is
    // nothing to gain.
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr)
        __gnu_cxx::__freeres();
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
