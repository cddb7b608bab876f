#pragma once

#include <span>
#include <string>

namespace Bench {

/// For each plug-in: how long a further instance takes to create and how much memory it takes, how long its editor
/// takes to open, and how large its library is.
void measureAndPrintInstances(std::span<const std::string> plugins);

}  // namespace Bench
