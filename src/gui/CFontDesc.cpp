/*
 * Loads the regular and bold faces once, at the first request for either default font, and lets
 * the LCD and grey descriptions share the bytes.
 */
#include "gui/CFontDesc.h"

#include "CORE/ResourceArchive.h"
#include "fonts/FontArchive.h"

namespace Moxel {
namespace {

struct FontFile {
    explicit FontFile(const char* entryName) : name(entryName) {
        const ResourceArchive::Scope archive(Resources::fontArchive());
        bytes = ResourceArchive::read(name).value_or(Core::Bytes{});
    }
    FontFaceData face() const { return {name, bytes}; }

    const char* name;
    Core::Bytes bytes;
};

// The files must stay declared before the descriptions, which only point into their bytes. A
// missing file gives an empty face.
struct DefaultFonts {
    FontFile regular{"arial.ttf"};
    FontFile bold{"arialbd.ttf"};
    CFontDesc lcd{regular.face(), bold.face(), FontRenderType::Lcd};
    CFontDesc gray{regular.face(), bold.face(), FontRenderType::Gray};
};

DefaultFonts& defaultFonts() {
    static DefaultFonts fonts;
    return fonts;
}

}  // namespace

CFontDesc* defaultFont() {
    return &defaultFonts().lcd;
}

CFontDesc* defaultGrayFont() {
    return &defaultFonts().gray;
}

}  // namespace Moxel
