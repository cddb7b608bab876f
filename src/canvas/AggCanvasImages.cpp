/*
 * Copies or blends images pixel for pixel, and draws scaled, turned or skewed ones as the fill of
 * a path. The unscaled route transforms just the destination point and hands the rest to the
 * target. The other calls all end in fillPathWithImageParallelogram, which rasterizes the current
 * path, inverts the placement matrix and samples the image for each covered pixel. The
 * transformImage calls first replace the path with the destination's outline. Filter, resample
 * mode, blend mode and blend colour are kept in the canvas state and read when an image is drawn.
 */
#include "canvas/AggCanvasState.h"

#include <agg_image_accessors.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rendering_buffer.h>
#include <agg_span_converter.h>
#include <agg_span_image_filter_rgba.h>
#include <agg_span_interpolator_linear.h>

#include <span>

namespace {

using Source = agg::image_accessor_clip<agg::pixfmt_bgra32>;
using Interpolator = agg::span_interpolator_linear<>;
using Parallelogram = std::array<double, 6>;

/// Recolours the spans of a transformed image and gives them its opacity.
class ImageBlendConverter {
public:
    ImageBlendConverter(BlendMode mode, PackedColor blendColor) : color(unpackColor(blendColor)) {
        // Dst leaves `composite` null, which makes generate skip recolouring. A mode that has no
        // composite function falls back to SrcOver.
        if (mode != BlendMode::Dst)
            composite = compositeFunctionFor(compositeFunctionFor(mode) ? mode : BlendMode::SrcOver);
    }

    // agg::span_converter calls this on its converter, so it must exist even with nothing to set
    // up.
    void prepare() {}

    // Works in place on the colours that the sampler has just written. They are premultiplied, and
    // both steps keep them so.
    void generate(agg::rgba8* colors, int, int, unsigned count) const {
        const std::span pixels(colors, count);
        if (composite) {
            for (agg::rgba8& pixel : pixels)
                recolor(pixel);
        }
        // Full opacity is skipped because the shift would darken it: 255 * 255 >> 8 is 254. All
        // four channels are scaled, as premultiplied colours require: at an opacity of 128, 200
        // becomes 100.
        if (color.a < 255) {
            const auto fade = [this](unsigned channel) { return channel * color.a >> 8; };
            for (agg::rgba8& pixel : pixels)
                pixel = {fade(pixel.r), fade(pixel.g), fade(pixel.b), fade(pixel.a)};
        }
    }

private:
    // Composites the blend colour as the source over the image pixel as the destination. The
    // source takes the pixel's own alpha, so transparent parts of the image are not tinted; the
    // blend colour's alpha is left to the fade in generate.
    void recolor(agg::rgba8& pixel) const {
        // Adding 255 makes full values exact: 255 at an alpha of 255 stays 255, and at 128 it
        // gives 128. At an alpha of 0 the result is 0.
        const auto within = [&pixel](int channel) { return static_cast<agg::int8u>((channel * pixel.a + 255) >> 8); };
        // Composite functions work on bytes in the order of the pixel block, blue first, whereas
        // agg::rgba8 starts with red.
        agg::int8u bytes[] = {pixel.b, pixel.g, pixel.r, pixel.a};
        composite(bytes, within(color.r), within(color.g), within(color.b), pixel.a, agg::cover_full);
        pixel = {bytes[CanvasImage::kRed], bytes[CanvasImage::kGreen], bytes[CanvasImage::kBlue],
                 bytes[CanvasImage::kAlpha]};
    }

    agg::rgba8 color;
    CompositeFunction composite = nullptr;
};

Parallelogram cornersOf(double x1, double y1, double x2, double y2) {
    return {x1, y1, x2, y1, x2, y2};
}

void setOutline(AggCanvas& canvas, const double* corners) {
    canvas.resetPath();
    canvas.moveTo(corners[0], corners[1]);
    canvas.lineTo(corners[2], corners[3]);
    canvas.lineTo(corners[4], corners[5]);
    // The fourth corner is the first plus the third minus the second: (0, 0), (100, 0) and (100,
    // 50) give (0, 50).
    canvas.lineTo(corners[0] + corners[4] - corners[2], corners[1] + corners[5] - corners[3]);
    canvas.closePath();
}

/// Whether the image positions of all rasterized pixels fit the interpolator's fixed point. Those of a singular
/// matrix never do.
bool canSample(const CanvasRasterizer& rasterizer, const agg::trans_affine& toImage) {
    constexpr double kMaxImageCoordinate = kMaxCanvasCoordinate / 4.0;
    // An affine map takes a rectangle to a parallelogram, so testing four corners covers all the
    // points between them. The interpolator computes a span's end one column past its last pixel,
    // and samplers add half a pixel; the margins of 2 and 1 take that in.
    for (const double cornerX : {rasterizer.min_x() + 0.0, rasterizer.max_x() + 2.0}) {
        for (const double cornerY : {rasterizer.min_y() + 0.0, rasterizer.max_y() + 1.0}) {
            double x = cornerX, y = cornerY;
            toImage.transform(&x, &y);
            if (!areWithin(kMaxImageCoordinate, x, y))
                return false;
        }
    }
    return true;
}

// Signed on purpose: subtracting 1 from the width of an empty image must give -1, not a huge
// unsigned number.
int widthOf(const CanvasImage& image) {
    return static_cast<int>(image.width);
}

int heightOf(const CanvasImage& image) {
    return static_cast<int>(image.height);
}

}  // namespace

// Unscaled images

void AggCanvas::State::transferImage(const CanvasImage& image, const agg::rect_i& area, double x, double y,
                                     CanvasTarget::Transfer transfer, unsigned alpha) {
    // Just the position goes through the transform; the image is neither scaled nor turned.
    transform.transform(&x, &y);
    if (areWithin(kMaxCanvasCoordinate, x, y))
        target.transferImage({image.pixels, image.width, image.height, image.stride}, area, static_cast<int>(x),
                             static_cast<int>(y), transfer, scaleAlpha(alpha));
}

void AggCanvas::blendImageRect(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2, double dstX,
                               double dstY, unsigned alpha) {
    state->transferImage(image, {imgX1, imgY1, imgX2, imgY2}, dstX, dstY, CanvasTarget::Transfer::Blend, alpha);
}

void AggCanvas::blendImage(const CanvasImage& image, double dstX, double dstY, unsigned alpha) {
    // Bounds are inclusive here, so an image 640 wide runs from 0 to 639. The transformed calls
    // use edges, 0 to 640.
    blendImageRect(image, 0, 0, widthOf(image) - 1, heightOf(image) - 1, dstX, dstY, alpha);
}

void AggCanvas::copyImage(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2, double dstX,
                          double dstY) {
    state->transferImage(image, {imgX1, imgY1, imgX2, imgY2}, dstX, dstY, CanvasTarget::Transfer::Copy, 255);
}

// The settings of transformed images

void AggCanvas::setImageBlendMode(BlendMode mode) {
    state->imageBlendMode = mode;
}

void AggCanvas::setImageBlendColor(PackedColor color) {
    state->imageBlendColor = color;
}

void AggCanvas::setImageFilter(ImageFilter kind) {
    state->imageFilterKind = kind;
    agg::image_filter_lut& table = state->imageFilterTable;
    switch (kind) {
    case ImageFilter::Nearest:
        // The table keeps the previous filter's weights, which is harmless because
        // renderImageScanlines tests for Nearest before it uses the table.
        return;
    // The plain bilinear sampler does without the table, but resampling needs it for this filter
    // too.
    case ImageFilter::Bilinear:
        return table.calculate(agg::image_filter_bilinear());
    case ImageFilter::Hanning:
        return table.calculate(agg::image_filter_hanning());
    case ImageFilter::Hermite:
        return table.calculate(agg::image_filter_hermite());
    case ImageFilter::Quadric:
        return table.calculate(agg::image_filter_quadric());
    case ImageFilter::Bicubic:
        return table.calculate(agg::image_filter_bicubic());
    case ImageFilter::Catrom:
        return table.calculate(agg::image_filter_catrom());
    case ImageFilter::Spline16:
        return table.calculate(agg::image_filter_spline16());
    case ImageFilter::Spline36:
        return table.calculate(agg::image_filter_spline36());
    case ImageFilter::Blackman144:
        return table.calculate(agg::image_filter_blackman144());
    }
}

void AggCanvas::setImageResampleMode(ImageResampleMode mode) {
    state->imageResampleMode = mode;
}

ImageResampleMode AggCanvas::getImageResampleMode() const {
    return state->imageResampleMode;
}

// Transformed images

bool AggCanvas::State::wantsResampling(const agg::trans_affine& toImage) const {
    constexpr double kNoticeableShrinking = 1.125;
    double scaleX, scaleY;
    toImage.scaling_abs(&scaleX, &scaleY);
    // The matrix leads from canvas to image, so a scale above 1 means shrinking: 800 image pixels
    // on 400 canvas pixels give 2. At exactly 1.125, as with 450 on 400, the image does not yet
    // count as shrinking.
    const bool shrinks = scaleX > kNoticeableShrinking || scaleY > kNoticeableShrinking;
    return imageResampleMode == ImageResampleMode::Always ||
           (imageResampleMode == ImageResampleMode::WhenShrinking && shrinks);
}

void AggCanvas::State::renderImageScanlines(const CanvasImage& image, agg::trans_affine& toImage) {
    agg::rendering_buffer buffer;
    // Without an attached block the buffer has no size, so all samples fall outside and yield the
    // black surround.
    if (!image.isEmpty())
        buffer.attach(image.pixels, image.width, image.height, image.stride);
    agg::pixfmt_bgra32 pixels(buffer);
    Source source(pixels, agg::rgba8(0, 0, 0, 255));
    Interpolator interpolator(toImage);
    ImageBlendConverter converter(imageBlendMode, imageBlendColor);

    // A template, because each AGG sampler is a type of its own. The samplers refer to the local
    // source and interpolator, which therefore have to outlive the sweep.
    const auto renderWith = [&]<class Sampler>(Sampler sampler) {
        agg::span_converter<Sampler, ImageBlendConverter> generator(sampler, converter);
        // Must precede the sweep: the resampling sampler works out its scale here.
        generator.prepare();
        sweep(rasterizer, [&] { blendGenerated(generator, CanvasTarget::Colors::Premultiplied); });
    };
    // The order decides. Nearest is never resampled, and resampling goes before the plain filters.
    // A table of diameter 2 gets by with the quicker 2x2 sampler; wider ones need the general one.
    if (imageFilterKind == ImageFilter::Nearest)
        renderWith(agg::span_image_filter_rgba_nn<Source, Interpolator>(source, interpolator));
    else if (wantsResampling(toImage))
        renderWith(agg::span_image_resample_rgba_affine<Source>(source, interpolator, imageFilterTable));
    else if (imageFilterKind == ImageFilter::Bilinear)
        renderWith(agg::span_image_filter_rgba_bilinear<Source, Interpolator>(source, interpolator));
    else if (imageFilterTable.diameter() == 2)
        renderWith(agg::span_image_filter_rgba_2x2<Source, Interpolator>(source, interpolator, imageFilterTable));
    else
        renderWith(agg::span_image_filter_rgba<Source, Interpolator>(source, interpolator, imageFilterTable));
}

void AggCanvas::fillPathWithImageParallelogram(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2,
                                               const double* parallelogram) {
    if (!state->isPathDrawable())
        return;
    // The product places the image on the parallelogram and then applies the canvas transform.
    // Inverting it gives the direction that sampling needs, from canvas pixel to image position:
    // with 200 image pixels on 100 canvas pixels, x = 50 reads from 100.
    agg::trans_affine toImage = ~(agg::trans_affine(imgX1, imgY1, imgX2, imgY2, parallelogram) * state->transform);
    state->rasterizeFill();
    // rewind_scanlines returns false if the path covered nothing. It has to be asked first, since
    // the bounds that canSample reads mean nothing then.
    if (state->rasterizer.rewind_scanlines() && canSample(state->rasterizer, toImage))
        state->renderImageScanlines(image, toImage);
}

void AggCanvas::fillPathWithWholeImageParallelogram(const CanvasImage& image, const double* parallelogram) {
    fillPathWithImageParallelogram(image, 0, 0, widthOf(image), heightOf(image), parallelogram);
}

void AggCanvas::fillPathWithImage(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2, double dstX1,
                                  double dstY1, double dstX2, double dstY2) {
    // The temporary array lives until the end of the full expression, so its pointer stays valid
    // throughout the call.
    fillPathWithImageParallelogram(image, imgX1, imgY1, imgX2, imgY2, cornersOf(dstX1, dstY1, dstX2, dstY2).data());
}

void AggCanvas::fillPathWithWholeImage(const CanvasImage& image, double dstX1, double dstY1, double dstX2,
                                       double dstY2) {
    fillPathWithWholeImageParallelogram(image, cornersOf(dstX1, dstY1, dstX2, dstY2).data());
}

void AggCanvas::transformImageToParallelogram(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2,
                                              const double* parallelogram) {
    // The path is replaced even if nothing is drawn afterwards, and any path built before is lost.
    setOutline(*this, parallelogram);
    fillPathWithImageParallelogram(image, imgX1, imgY1, imgX2, imgY2, parallelogram);
}

void AggCanvas::transformWholeImageToParallelogram(const CanvasImage& image, const double* parallelogram) {
    transformImageToParallelogram(image, 0, 0, widthOf(image), heightOf(image), parallelogram);
}

void AggCanvas::transformImage(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2, double dstX1,
                               double dstY1, double dstX2, double dstY2) {
    // Swapped destination edges mirror the image: with dstX1 = 100 and dstX2 = 0, its left edge
    // lands at x = 100.
    transformImageToParallelogram(image, imgX1, imgY1, imgX2, imgY2, cornersOf(dstX1, dstY1, dstX2, dstY2).data());
}

void AggCanvas::transformWholeImage(const CanvasImage& image, double dstX1, double dstY1, double dstX2, double dstY2) {
    transformWholeImageToParallelogram(image, cornersOf(dstX1, dstY1, dstX2, dstY2).data());
}
