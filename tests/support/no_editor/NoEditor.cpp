/*
 * Serves the editor hooks from the FakeEditorLibrary now alive, reached through a global pointer
 * that its constructor sets.
 */
#include "support/no_editor/NoEditor.h"

#include "framework/CInsertFX.h"
#include "framework/IPluginEditor.h"

namespace {

constinit const FakeEditorLibrary* fake = nullptr;

}  // namespace

FakeEditorLibrary::FakeEditorLibrary() {
    fake = this;
}

FakeEditorLibrary::~FakeEditorLibrary() {
    // Cleared whichever instance set it, so two of them must not overlap.
    fake = nullptr;
}

std::unique_ptr<IPluginEditor> createPluginEditor(CGrendlowe_NerraPlugin& plugin) {
    return fake && fake->createEditor ? fake->createEditor(plugin) : nullptr;
}

bool loadPresetByName(CInsertFX& effect, const char* /*presetName*/) {
    if (!fake || !fake->presetState)
        return false;
    effect.loadPreset(*fake->presetState);
    return true;
}
