#pragma once

#include "canvas/CanvasGeometry.h"
#include "canvas/CanvasTypes.h"

#include <agg_path_storage_integer.h>
#include <agg_scanline_bin.h>
#include <agg_scanline_storage_aa.h>
#include <agg_scanline_storage_bin.h>
#include <agg_scanline_u.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// Which of AGG's serialized forms a glyph image has.
enum class GlyphDataType { Invalid, Mono, Gray, Outline };

/// Turns characters of TrueType fonts into glyph images, through FreeType. It belongs to one thread.
class CanvasFontEngine {
public:
    /// An LCD face is sized this much wider again than its three sub-pixels ask for, and its glyphs are narrowed
    /// afterwards. Hinting thus aligns heights to pixels but hardly moves anything sideways.
    static constexpr double kLcdOversample = 5.0;
    static constexpr double kSubpixelsPerPixel = 3.0;

    explicit CanvasFontEngine(unsigned faceLimit);

    /// Makes the face of this name current, opening it if need be (which may close the oldest one). The data must
    /// outlive the face; without data the name is a file's path. After a failure there is no current face.
    bool loadFont(const char* name, unsigned faceIndex, FontRenderType kind, const void* data, int size);

    /// The index among the open faces, oldest first, or -1.
    int findFace(std::string_view name) const;

    /// In pixels, of which only whole ones count; a width of 0 follows the height. False without a current face.
    bool setHeight(double pixels);
    bool setWidth(double pixels);

    void setHinting(TextHinting mode);
    void setFlipY(bool yGrowsDownwards);

    /// Widens gray and LCD glyphs by so many pixels.
    void setWeight(double pixels);

    /// Narrows gray and LCD glyphs by this factor.
    void setWidthScale(double factor);

    /// The relative shares of a sub-pixel's coverage that it keeps and that go to its first and second neighbours.
    void setLcdWeights(double primary, double secondary, double tertiary);

    /// Names everything that shapes the glyphs, the font's data and the LCD weights apart.
    const std::string& signature() const { return fontSignature; }

    /// Grows whenever the signature may have changed.
    int changeStamp() const { return stamp; }
    int lastError() const { return freeTypeError; }
    bool flipY() const { return isFlipped; }
    double ascender() const;

    /// Loads and renders a glyph, which the following operations then describe.
    bool prepareGlyph(std::uint32_t code);
    unsigned glyphIndex() const { return index; }
    unsigned dataSize() const { return imageSize; }
    GlyphDataType dataType() const { return imageType; }
    const agg::rect_i& bounds() const { return imageBounds; }
    double advanceX() const { return advance.x; }
    double advanceY() const { return advance.y; }
    void writeGlyphTo(std::uint8_t* destination) const;

    /// Adds the kerning of two glyph indices to (x, y). False where the face has none.
    bool addKerning(unsigned first, unsigned second, double& x, double& y) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* handle) const;
        void operator()(FT_FaceRec_* handle) const;
    };
    struct Face {
        std::string name;
        std::unique_ptr<FT_FaceRec_, Closer> handle;
        std::array<unsigned, 2> pixelSize{~0u, ~0u};  ///< width and height as last asked of FreeType
    };
    using Outline = agg::path_storage_integer<agg::int32>;

    bool openFace(const char* name, unsigned faceIndex, const void* data, int size);
    bool updateFaceSize(bool changed);
    void updateSignature();

    bool prepareImage();
    bool prepareMono();
    bool prepareOutline();
    bool prepareGray();
    bool convertOutline();
    void rasterizeOutline(double scaleX, double boldWidth);
    void storeLcdScanline();
    template <class Storage>
    void describeImage(Storage& scanlines, GlyphDataType type);

    std::unique_ptr<FT_LibraryRec_, Closer> library;
    std::vector<Face> faces;
    unsigned maxFaces;
    Face* currentFace = nullptr;
    int freeTypeError = 0;

    std::string fontSignature;
    int stamp = 0;
    FontRenderType glyphRendering = FontRenderType::Lcd;
    unsigned height = 0;  // in 1/64 pixel
    unsigned width = 0;
    TextHinting hinting = TextHinting::Automatic;
    bool isFlipped = false;
    double boldWeight = 0.0;
    double widthScale = 1.0;

    unsigned index = 0;
    unsigned imageSize = 0;
    GlyphDataType imageType = GlyphDataType::Invalid;
    agg::rect_i imageBounds{1, 1, 0, 0};
    agg::point_d advance{0.0, 0.0};

    Outline outline;
    CanvasRasterizer rasterizer;
    agg::scanline_u8 scanlineAA;
    agg::scanline_u8 scanlineLcd;
    agg::scanline_bin scanlineBin;
    agg::scanline_storage_aa8 scanlinesAA;
    agg::scanline_storage_bin scanlinesBin;
    std::array<std::array<std::uint8_t, 256>, 3> lcdShares{};  // by distance in sub-pixels, then by cover
    std::vector<std::uint8_t> lcdRow;
};
