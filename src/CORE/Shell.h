#pragma once

#include <span>
#include <string>

enum class SpecialFolder { kDesktop = 0, kCommonProgramFiles = 1, kCommonDocuments = 2, kCommonAppData = 3 };

/// [any] The folder with '/' separators and a trailing '/', followed by `relative`. Just `relative` when the folder
/// can't be found.
std::string getSpecialFolderPath(SpecialFolder kind, const char* relative = nullptr);
/// [any] The same, but empty when the folder can't be found, and without `relative` when it is the root of a drive.
std::string sdkGetSpecialFolderPath(SpecialFolder kind, const char* relative = nullptr);

/// [any] Into a buffer, which stays empty when the path doesn't fit. [gui] Given `{}`, into a static buffer.
const char* getSpecialFolderPath(std::span<char> out, SpecialFolder kind, const char* relative);
/// [any] Into a buffer, which stays empty when the path doesn't fit.
void sdkGetSpecialFolderPath(std::span<char> out, SpecialFolder kind, const char* relative);

/// [gui] Opens a document, folder or web address with its program, without waiting.
void openWithShell(const char* fileOrAddress);
/// [gui] Starts a command line without waiting; false when no process was created. Give the program's full path,
/// in quotes. A line of more than 2047 characters is refused.
bool startProcess(const char* commandLine);

/// [any] The path of our own library, with '/' separators; empty when it doesn't fit.
void getModulePath(std::span<char> out);
/// [any] The same without the last '/' and the file name.
void getModuleDirectory(std::span<char> out);

namespace Core {

/// An `HINSTANCE`.
using ModuleHandle = void*;

/// [main] Called once, when the library is loaded.
void setModuleHandle(ModuleHandle module);
/// [any] Our own library; in a program, which records none, the program.
ModuleHandle moduleHandle();

/// [any] The full path of the program that opens "http" addresses; empty when there is none.
std::string webBrowserPath();
/// [any] The full path of the file explorer, with '\' separators; empty when it can't be found.
std::string fileExplorerPath();

}  // namespace Core
