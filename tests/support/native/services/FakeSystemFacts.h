#pragma once

#include "services/SupportReport.h"

/// What the native build's system tells the support report. Not for concurrent use.
namespace FakeSystemFacts {

struct Facts {
    std::optional<Plinx::OsVersion> os;
    std::optional<Plinx::ProcessorDescription> processor;
    uint64_t memory = 0;
    std::string executable = "C:/Program Files/Host/Host.exe";
    std::optional<Plinx::HostVersion> host;
};

void arrange(const Facts& facts);

}  // namespace FakeSystemFacts
