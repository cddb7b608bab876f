// A library that imports what a plug-in imports of the system, built in the same way, and does nothing: what loading
// and unloading it leaves behind is the system's.

#include <winsock2.h>  // before windows.h

#include <windows.h>

#include <commdlg.h>
#include <shellapi.h>
#include <shlwapi.h>

extern "C" __declspec(dllexport) const void* systemFunctions() {
    static const void* const functions[] = {
        reinterpret_cast<void*>(&RegCloseKey),    reinterpret_cast<void*>(&GetOpenFileNameW),
        reinterpret_cast<void*>(&CreateFontW),    reinterpret_cast<void*>(&CoCreateInstance),
        reinterpret_cast<void*>(&DragQueryFileW), reinterpret_cast<void*>(&AssocQueryStringW),
        reinterpret_cast<void*>(&AppendMenuW),    reinterpret_cast<void*>(&WSACleanup),
    };
    return functions;
}
