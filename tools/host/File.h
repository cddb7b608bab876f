#pragma once

#include "CORE/Bytes.h"

#include <string>

namespace Host {

using Core::Bytes;

// Both throw std::runtime_error when they fail.
Bytes readFile(const std::string& path);
void writeFile(const std::string& path, Core::ByteSpan content);

}  // namespace Host
