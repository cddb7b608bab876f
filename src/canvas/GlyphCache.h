#pragma once

#include "canvas/CanvasFontEngine.h"

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

struct Glyph {
    GlyphDataType type;
    std::vector<std::uint8_t> image;  ///< in AGG's serialized form; empty for a blank
    agg::rect_i bounds;
    agg::point_d advance;
};

/// Keeps the glyphs of an engine's latest fonts, so that each is rendered once.
///
/// AGG's font cache manager is not used: it files characters by 16 bits only, and it drops its oldest font with an
/// overlapping memcpy.
class GlyphCache {
public:
    GlyphCache(CanvasFontEngine& source, std::size_t fontLimit) : engine(source), maxFonts(fontLimit) {}

    /// The glyph in the engine's current font, valid until the next call; null when there is none.
    const Glyph* glyph(std::uint32_t code);

private:
    struct Font {
        std::string signature;
        std::unordered_map<std::uint32_t, Glyph> glyphs;
    };

    void selectFont();

    CanvasFontEngine& engine;
    std::size_t maxFonts;
    std::list<Font> fonts;  // oldest first
    Font* currentFont = nullptr;
    int seenStamp = 0;
};
