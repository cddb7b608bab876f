#pragma once

#include "CORE/Strings.h"
#include "framework/ParameterProperty.h"

namespace Nerra {

/// Whether a parameter is the one that a host's own bypass switch should drive.
inline bool isBypass(const ParameterProperty& parameter) {
    return equalsIgnoreCase(parameter.getIdString(), "bypass") || equalsIgnoreCase(parameter.getIdString(), "kBypass");
}

}  // namespace Nerra
