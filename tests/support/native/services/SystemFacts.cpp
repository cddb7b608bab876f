// The system facts of the support report, as a test arranges them.

#include "support/native/services/FakeSystemFacts.h"

namespace {

FakeSystemFacts::Facts& facts() {
    static FakeSystemFacts::Facts arranged;
    return arranged;
}

}  // namespace

void FakeSystemFacts::arrange(const Facts& newFacts) {
    facts() = newFacts;
}

namespace Plinx::SystemFacts {

std::optional<OsVersion> operatingSystem() {
    return facts().os;
}

std::optional<ProcessorDescription> processor() {
    return facts().processor;
}

uint64_t installedMemory() {
    return facts().memory;
}

std::string executablePath() {
    return facts().executable;
}

std::optional<HostVersion> hostVersion() {
    return facts().host;
}

}  // namespace Plinx::SystemFacts
