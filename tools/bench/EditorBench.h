#pragma once

#include "AudioBench.h"

namespace Bench {

/// Times the redraws of those of the cases' plug-ins whose editors are in motion all the time while audio plays.
void measureAndPrintEditors(std::span<const Case> cases);

/// The libraries that those measurements need besides the cases' own.
std::vector<std::string> editorPlugins(std::span<const Case> cases);

}  // namespace Bench
