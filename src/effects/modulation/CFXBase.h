#pragma once

#include "dsp/CDspBaseObject.h"

namespace DSP::FX {

/// A sample processor that takes plain values by index. Not related to `libFX::CFXBase`.
class CFXBase : public CDspBaseObject {
public:
    virtual void setParameter(int index, float value) = 0;
};

}  // namespace DSP::FX
