// Writes the artwork and the factory presets of the deliverable that it is linked with into a folder.

#include "CORE/EditorArchive.h"
#include "framework/Deliverable.h"
#include "painter/Artwork.h"
#include "presets/PresetWriter.h"

#include <cstdio>
#include <exception>

/// The archive is what this program's output becomes.
Core::ByteSpan Resources::editorArchive() {
    return {};
}

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    Painter::paintArtwork({getPluginName(), getPanel(), kDeliverable.hasOutputLimiterStage}, folder);
    writeFactoryPresets(getFactoryPresets(), folder + "/presets");
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", getPluginName(), error.what());
    return 1;
}
