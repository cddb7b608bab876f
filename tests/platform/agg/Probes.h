#pragma once

#include <map>
#include <string>
#include <vector>

struct ProbeVertex {
    double x, y;
    unsigned command;
};

/// What one implementation of AGG's out-of-line members makes of a fixed set of inputs, by the name of each case.
struct Probes {
    std::map<std::string, std::vector<ProbeVertex>> paths;
    std::map<std::string, std::vector<ProbeVertex>> flattenedCurves;
    std::map<std::string, std::vector<int>> filterWeights;
};

namespace agg {
Probes runProbes();
}

namespace own_agg {
Probes runProbes();
}
