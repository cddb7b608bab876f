#pragma once

#include <string>

/// [any but audio] The effect's preset folder, spelt as it is stored. At first that is a default, which is stored
/// then; empty when the system has no place for it. The folder is not created.
std::string GetContentLocation(const char* effectName);

/// [any but audio] An empty path is not stored. A preset list that exists already keeps its folder.
void SetContentLocation(const char* effectName, const char* folder);

/// The folder with '/' separators and a trailing one.
std::string toFolderPrefix(std::string folder);

/// [gui] Shows a folder in the file explorer.
void openInFileExplorer(std::string folder);
