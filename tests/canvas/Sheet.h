#pragma once

#include "canvas/AggCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <vector>

/// Red, green, blue, alpha.
using Rgba = std::array<int, 4>;

/// Left, top, right, bottom, all inclusive.
using Box = std::array<int, 4>;
inline constexpr Box kNowhere = {9999, 9999, -1, -1};

/// A canvas on a block of its own, all zero at first. It is bottom-up, like a frame's.
struct Sheet : AggCanvas {
    explicit Sheet(int columns = 100, int rows = 100) : width(columns), height(rows), bytes(columns * rows * 4) {
        attach(bytes.data(), width, height, -4 * width);
    }

    std::uint8_t* address(int x, int y) { return &bytes.at(((height - 1 - y) * width + x) * 4); }

    Rgba at(int x, int y) {
        const std::uint8_t* p = address(x, y);
        return {p[2], p[1], p[0], p[3]};
    }

    void put(int x, int y, Rgba color) {
        std::swap(color[0], color[2]);
        std::ranges::copy(color, address(x, y));
    }

    /// The box around all pixels that are not zero.
    Box inked() {
        Box box = kNowhere;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) != Rgba{})
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
        return box;
    }

    /// The area, in pixels, that white ink covers.
    double inkedArea() const {
        double sum = 0.0;
        for (std::size_t i = CanvasImage::kGreen; i < bytes.size(); i += 4)
            sum += bytes[i];
        return sum / 255.0;
    }

    int width, height;
    std::vector<std::uint8_t> bytes;
};

inline testing::AssertionResult isNear(Rgba actual, Rgba expected, int tolerance = 1) {
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return testing::AssertionFailure()
                   << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
    return testing::AssertionSuccess();
}

struct TestFont {
    explicit TestFont(const char* fileName) : name(fileName) {
        std::ifstream file(std::string(FONT_DIR "/") + fileName, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(file), {});
    }

    int size() const { return static_cast<int>(data.size()); }

    void select(AggCanvas& canvas, double height, FontRenderType type, double angle = 0.0) const {
        canvas.setFont(name, data.data(), size(), height, type, angle);
    }

    const char* name;
    std::string data;
};

inline const TestFont kRegular("LiberationSans-Regular.ttf");
inline const TestFont kBold("LiberationSans-Bold.ttf");

inline constexpr FontRenderType kRenderTypes[] = {FontRenderType::Mono, FontRenderType::Gray, FontRenderType::Lcd,
                                                  FontRenderType::Outline};

// Liberation Sans, in em: the advances of "H" and "i" and the height of a capital.
inline constexpr double kAdvanceOfH = 1479.0 / 2048.0;
inline constexpr double kAdvanceOfI = 455.0 / 2048.0;
inline constexpr double kCapitalHeight = 1409.0 / 2048.0;
