/*
 * Decodes PNGs into platform pixels, blends them onto a context's canvas, and lets the pixels
 * serve as a drawing surface themselves. The loaders meet in `loadFromStream`, which passes the
 * decoded image to `setImage`, the one place where `image` changes. Plain and alpha drawing meet
 * in `blend`, while stretched drawing calls the canvas directly. The bitmap's own canvas and
 * context are made on first request, and `setImage` keeps that canvas on the current image.
 */
#include "gui/CBitmap.h"

#include "canvas/AggCanvas.h"
#include "gui/CDrawContext.h"
#include "gui/IOSBitmap.h"
#include "gui/PNGDecoder.h"
#include "gui/PNGStreams.h"

#include <cmath>

namespace Moxel {
namespace {

int toInt(double coordinate) {
    return static_cast<int>(coordinate);
}

/// The canvas lets images into the column and row at the clip's far edges, which are not part of a context's clip.
CRect inclusiveClip(const CDrawContext& context) {
    const CRect clip = context.getClipRect();
    // A clip from 0 to 100 becomes 0 to 99.
    return {clip.left, clip.top, clip.right - 1.0, clip.bottom - 1.0};
}

}  // namespace

CBitmap::CBitmap() : pixels(createPlatformBitmap()) {}

// The delegated constructor runs first, so `pixels` exists before a load needs it. The load's
// result is dropped here; `isLoaded` tells it afterwards.
CBitmap::CBitmap(const char* name, bool fromFile) : CBitmap() {
    fromFile ? loadFromFile(name) : loadFromArchive(name);
}

// Defined here because the header only declares the classes that the unique pointers delete.
CBitmap::~CBitmap() = default;

// Drawing

void CBitmap::draw(CDrawContext* context, const CRect& destination, const CPoint& sourceOffset) {
    // The right and bottom edges are inclusive: a destination 32 wide, drawn from offset 0, takes
    // columns 0 to 31.
    const CRect source = CRect::fromSize(sourceOffset.x, sourceOffset.y, std::abs(destination.getWidth()) - 1.0,
                                         std::abs(destination.getHeight()) - 1.0);
    blend(*context, source, context->getOffset() + destination.getTopLeft(), 255);
}

void CBitmap::drawAlphaBlend(CDrawContext* context, const CRect& destination, const CPoint& sourceOffset,
                             std::uint8_t alpha) {
    const AggCanvas* target = context->getCanvas();
    if (!target)
        return;
    CPoint from = sourceOffset;
    CPoint to = context->getOffset() + destination.getTopLeft();
    target->snapToPixel(from.x, from.y);
    target->snapToPixel(to.x, to.y);
    blend(*context, CRect::fromSize(from.x, from.y, destination.getWidth(), destination.getHeight() - 0.5), to, alpha);
}

void CBitmap::blend(CDrawContext& target, const CRect& source, const CPoint& destination, std::uint8_t alpha) const {
    // Taking off a pixel turns an empty clip into one whose right edge lies before its left, which
    // the next test catches before the canvas sees it.
    const CRect clip = inclusiveClip(target);
    if (image.isEmpty() || clip.left > clip.right || clip.top > clip.bottom || !target.getCanvas())
        return;
    const ScopedClip scope(target, clip);
    target.getCanvas()->blendImageRect(image, toInt(source.left), toInt(source.top), toInt(source.right),
                                       toInt(source.bottom), destination.x, destination.y, alpha);
}

void CBitmap::drawStretched(CDrawContext* context, const CRect& destination, const CRect& source) {
    AggCanvas* target = context->getCanvas();
    if (!target)
        return;
    const ScopedClip scope(*context, inclusiveClip(*context));
    const CRect placed = destination.movedBy(context->getOffset());
    target->setImageFilter(ImageFilter::Bilinear);
    target->setImageBlendColor(kRedColor.packed());  // only its alpha counts in this mode
    target->setImageBlendMode(BlendMode::Dst);
    target->transformImage(image, toInt(source.left), toInt(source.top), toInt(source.right), toInt(source.bottom),
                           placed.left, placed.top, placed.right, placed.bottom);
}

// Loading

bool CBitmap::loadFromArchive(const char* entryName) {
    PNGNewResourceStream stream;
    // A null stream stands for a failed open, so that `loadFromStream` still empties the bitmap.
    return loadFromStream(stream.open(entryName) ? &stream : nullptr);
}

bool CBitmap::loadFromFile(const char* path) {
    PNGFileStream stream;
    return loadFromStream(stream.open(path) ? &stream : nullptr);
}

bool CBitmap::loadFromResource(const ResourceReference& resource) {
    PNGResourceStream stream;
    // Unlike the other loaders, this one keeps the present image when the resource cannot be
    // opened, as `loadFromStream` is then not reached.
    return stream.open(resource) && loadFromStream(&stream);
}

bool CBitmap::loadFromStream(IMoxelPNGStream* stream) {
    // The old image goes first, so a failed decode leaves the bitmap empty.
    clear();
    if (stream && readPng(*stream, *pixels))
        setImage(pixels->topDownImage());
    else
        pixels->release();
    return isLoaded();
}

void CBitmap::clear() {
    setImage({});
}

void CBitmap::setImage(const CanvasImage& newImage) {
    image = newImage;
    // A context handed out earlier stays valid across loads and resizes because its canvas is
    // pointed at the new image here.
    if (canvas)
        canvas->attachImage(image);
}

// As a surface

void CBitmap::setSize(int width, int height) {
    clear();
    // A size that is not positive, or a failed creation, leaves the bitmap empty.
    if (width > 0 && height > 0 && pixels->create(width, height))
        setImage(pixels->topDownImage());
}

CDrawContext* CBitmap::getDrawContext() {
    if (!drawContext) {
        canvas = std::make_unique<AggCanvas>();
        canvas->attachImage(image);
        drawContext = std::make_unique<CDrawContext>();
        drawContext->attachCanvas(canvas.get(), pixels.get());
    }
    return drawContext.get();
}

void CBitmap::copyFromContext(CDrawContext& source, const CRect& rect, const CPoint& destination) {
    // Going through `getDrawContext` makes this bitmap's canvas if it has none yet. A source
    // without a canvas copies nothing.
    if (const AggCanvas* from = source.getCanvas())
        getDrawContext()->getCanvas()->copyImage(from->getImage(), toInt(rect.left), toInt(rect.top), toInt(rect.right),
                                                 toInt(rect.bottom), destination.x, destination.y);
}

}  // namespace Moxel
