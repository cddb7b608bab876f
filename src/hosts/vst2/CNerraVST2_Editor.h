#pragma once

#include "framework/IPluginEditor.h"
#include "platform/vst2/AEffEditor.h"

#include <string>

/// Opens the plug-in's editor for a VST 2.4 host, inside a plain child window of the host's window.
class CNerraVST2_Editor final : public Vst2::AEffEditor {
public:
    /// The editor object outlives this one.
    explicit CNerraVST2_Editor(IPluginEditor& editor);
    ~CNerraVST2_Editor() override;
    CNerraVST2_Editor(const CNerraVST2_Editor&) = delete;
    CNerraVST2_Editor& operator=(const CNerraVST2_Editor&) = delete;

    bool getRect(Vst2::ERect** rect) override;
    bool open(void* parentWindow) override;
    void close() override;
    void idle() override { frameworkEditor.idle(); }
    bool onKeyDown(const Vst2::VstKeyCode& key) override { return frameworkEditor.onKeyDown(toKeyCode(key)); }
    bool onKeyUp(const Vst2::VstKeyCode& key) override { return frameworkEditor.onKeyUp(toKeyCode(key)); }
    bool onWheel(float distance) override { return frameworkEditor.onWheel(distance); }

private:
    static KeyCode toKeyCode(const Vst2::VstKeyCode& key) { return {key.character, key.virt, key.modifier}; }

    IPluginEditor& frameworkEditor;
    Vst2::ERect hostRect{};
    std::wstring className;  // one for each instance, so that each can unregister its own
    bool classRegistered = false;
    void* childWindow = nullptr;
};
