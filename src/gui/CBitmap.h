#pragma once

#include "canvas/CanvasImage.h"
#include "gui/CBaseObject.h"
#include "gui/CRect.h"

#include <cstdint>
#include <memory>

class AggCanvas;

namespace Moxel {

class CDrawContext;
class IMoxelPNGStream;
class IOSBitmap;
struct ResourceReference;

/// [gui] An image in premultiplied pixels: a decoded PNG, or a surface to draw into. One that failed to load is empty
/// and draws nothing.
class CBitmap : public CBaseObject {
public:
    /// Empty until `setSize` or a load.
    CBitmap();
    /// `name` is an entry of the resource archive or, with `fromFile`, a path.
    explicit CBitmap(const char* name, bool fromFile = false);
    ~CBitmap() override;

    double getWidth() const { return image.width; }
    double getHeight() const { return image.height; }
    bool isLoaded() const { return !image.isEmpty(); }
    const CanvasImage& getImage() const { return image; }

    /// Blends the part of the image that starts at `sourceOffset` into the destination.
    void draw(CDrawContext* context, const CRect& destination, const CPoint& sourceOffset = {});
    void drawTransparent(CDrawContext* context, const CRect& destination, const CPoint& sourceOffset = {}) {
        draw(context, destination, sourceOffset);
    }
    /// Unlike `draw`, it also covers the column and row at the destination's right and bottom edges.
    void drawAlphaBlend(CDrawContext* context, const CRect& destination, const CPoint& sourceOffset,
                        std::uint8_t alpha);
    void drawStretched(CDrawContext* context, const CRect& destination, const CRect& source);

    bool loadFromArchive(const char* entryName);
    bool loadFromFile(const char* path);
    bool loadFromResource(const ResourceReference& resource);
    bool loadFromStream(IMoxelPNGStream* stream);
    void clear();

    /// Replaces the image by transparent pixels.
    void setSize(int width, int height);
    /// Draws into this bitmap; it lives as long as the bitmap.
    CDrawContext* getDrawContext();
    /// Copies, without blending, a rectangle of the context's pixels; its offset is not applied.
    void copyFromContext(CDrawContext& source, const CRect& rect, const CPoint& destination);

private:
    void setImage(const CanvasImage& newImage);
    void blend(CDrawContext& target, const CRect& source, const CPoint& destination, std::uint8_t alpha) const;

    std::unique_ptr<IOSBitmap> pixels;
    CanvasImage image;
    std::unique_ptr<AggCanvas> canvas;  ///< made with the context, which few bitmaps ever need
    std::unique_ptr<CDrawContext> drawContext;
};

}  // namespace Moxel
