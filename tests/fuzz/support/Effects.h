#pragma once

#include "CORE/Bytes.h"
#include "framework/CGrendlowe_NerraPlugin.h"

#include <functional>

/// For the fuzzers that load something into a plug-in. The first byte of their inputs chooses the effect.
namespace Fuzzer {

using Plugin = CGrendlowe_NerraPlugin;

/// What `save` makes of each effect, with its parameters away from their defaults.
std::vector<Core::Bytes> saveEachPlugin(const std::function<Core::Bytes(Plugin&)>& save);

/// Has `load` give the input to a plug-in, which must then show its values, play and save.
void loadAndPlay(Core::ByteSpan input, const std::function<void(Plugin&, Core::ByteSpan)>& load);

}  // namespace Fuzzer
