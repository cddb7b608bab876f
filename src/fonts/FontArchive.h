#pragma once

#include "CORE/Bytes.h"

namespace Resources {

/// [any] The archive of the two default fonts: "arial.ttf" and "arialbd.ttf" hold Liberation Sans regular and bold.
Core::ByteSpan fontArchive();

}  // namespace Resources
