#pragma once

#include "host/Plugin.h"

#include <functional>

namespace Host {

extern const char* const kUsage;

/// The command line, as `kUsage` describes it.
struct Options {
    /// Throws std::runtime_error for what it does not understand.
    static Options parse(const std::vector<std::string>& arguments);

    std::string command;
    std::string plugin;
    std::vector<std::string> files;

    std::optional<Format> format;
    double rate = kDefaultRate;
    int blockSize = Plugin::kDefaultBlockSize;
    double tempo = 120.0;
    std::string preset;
    std::vector<Setting> settings;

    std::string sideChain;
    double tailSeconds = 0.0;
    bool raw = false;

    bool play = false;
    std::string input;
    std::vector<std::function<void(EditorWindow&)>> actions;
};

}  // namespace Host
