#pragma once

#include <string>
#include <vector>

namespace Bench {

/// For each plug-in and format: the slowest block while a parameter changes before every block, after an
/// activation and after a state is restored, beside the median and the slowest of ordinary blocks and the time that a
/// block lasts.
/// `dist` is a dist/ folder to take the libraries from; empty for this tree's.
void measureAndPrintWorstBlocks(const std::vector<std::string>& plugins, const std::string& dist);

}  // namespace Bench
