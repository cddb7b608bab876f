/*
 * Looks glyphs up by font signature and character, rendering through the engine on a miss. A
 * changed engine stamp makes it select the font again first.
 */
#include "canvas/GlyphCache.h"

#include <algorithm>

const Glyph* GlyphCache::glyph(std::uint32_t code) {
    if (!currentFont || seenStamp != engine.changeStamp())
        selectFont();
    if (const auto found = currentFont->glyphs.find(code); found != currentFont->glyphs.end())
        return &found->second;
    // Failures are not stored, so the engine is asked again next time.
    if (!engine.prepareGlyph(code))
        return nullptr;

    Glyph& added = currentFont->glyphs[code];
    added = {engine.dataType(),
             std::vector<std::uint8_t>(engine.dataSize()),
             engine.bounds(),
             {engine.advanceX(), engine.advanceY()}};
    engine.writeGlyphTo(added.image.data());
    return &added;
}

void GlyphCache::selectFont() {
    const auto found = std::ranges::find(fonts, engine.signature(), &Font::signature);
    currentFont = found != fonts.end() ? &*found : &fonts.emplace_back(Font{engine.signature(), {}});
    // The current font survives as long as the limit is at least 1.
    if (fonts.size() > maxFonts)
        fonts.pop_front();
    seenStamp = engine.changeStamp();
}
