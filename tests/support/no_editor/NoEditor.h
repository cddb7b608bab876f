#pragma once

#include "CORE/Bytes.h"
#include "framework/EditorHooks.h"

#include <functional>
#include <optional>

/// Stands in for the editor library. Unless a test holds one of these, plug-ins have no editor object and find no
/// preset file.
struct FakeEditorLibrary {
    FakeEditorLibrary();
    ~FakeEditorLibrary();

    std::function<std::unique_ptr<IPluginEditor>(CGrendlowe_NerraPlugin&)> createEditor;
    std::optional<Core::Bytes> presetState;  ///< what every preset file holds
};
