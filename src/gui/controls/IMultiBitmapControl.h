#pragma once

#include <cstdint>

namespace Moxel {

/// A control that is drawn from a vertical film strip.
class IMultiBitmapControl {
public:
    virtual ~IMultiBitmapControl() = default;

    virtual void setHeightOfOneImage(double height) { heightOfOneImage = height; }
    double getHeightOfOneImage() const { return heightOfOneImage; }
    std::int32_t getNumSubPixmaps() const { return subPixmaps; }

protected:
    double heightOfOneImage = 0.0;
    std::int32_t subPixmaps = 0;  ///< the number of frames
};

}  // namespace Moxel
