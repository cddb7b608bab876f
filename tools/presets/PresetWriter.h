#pragma once

#include "editor/presets/FactoryPresets.h"

#include <string>

/// Writes a ".fxPreset" file for each preset into `folder`, which is created if need be. Throws std::runtime_error
/// for a setting that names no parameter or that the effect doesn't keep as given, and when a file can't be written.
///
/// In a program that calls this, plug-ins have no editor and load no default preset, so the registry and the user's
/// presets are neither read nor changed.
void writeFactoryPresets(const FactoryPresets& table, const std::string& folder);
