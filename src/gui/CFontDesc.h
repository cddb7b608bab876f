#pragma once

#include "canvas/CanvasTypes.h"
#include "gui/CBaseObject.h"

#include <cstdint>
#include <span>

namespace Moxel {

/// Font styles. Every style but the bold one is drawn with the regular face.
inline constexpr int kRegularFace = 0;
inline constexpr int kBoldFace = 1;

/// One font file. The bytes are not owned and must outlive every canvas that has drawn with them.
struct FontFaceData {
    const char* faceName = nullptr;
    std::span<const std::uint8_t> data;  ///< empty when the face is missing
};

/// [gui] A font with a regular and a bold face, and the size and style that it was last selected with.
class CFontDesc : public CBaseObject {
public:
    static constexpr double kDefaultSize = 12.0;

    CFontDesc(const FontFaceData& regular, const FontFaceData& bold, FontRenderType type)
        : regularFace(regular), boldFace(bold), renderType(type) {}

    const char* getFaceName() const { return face().faceName; }
    std::span<const std::uint8_t> getFontData() const { return face().data; }
    FontRenderType getRenderType() const { return renderType; }
    void setSize(double newSize) { size = newSize; }
    double getSize() const { return size; }
    void setStyle(int newStyle) { style = newStyle; }
    int getStyle() const { return style; }

private:
    const FontFaceData& face() const { return style == kBoldFace ? boldFace : regularFace; }

    double size = kDefaultSize;
    int style = kRegularFace;
    FontFaceData regularFace;
    FontFaceData boldFace;
    FontRenderType renderType;
};

/// [gui] The module's font, drawn with LCD sub-pixels. It is loaded at first use and needs no reference counting.
/// Everybody shares it, so give size and style whenever you select it.
CFontDesc* defaultFont();

/// [gui] The same with grey anti-aliasing.
CFontDesc* defaultGrayFont();

}  // namespace Moxel
