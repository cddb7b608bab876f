#pragma once

#include "framework/IPluginEditor.h"
#include "platform/vst3/CPluginView.h"
#include "platform/vst3/Ref.h"

class Nerra_VST3;

/// Shows the plug-in's editor in a VST 3 host's window. It asks the component for the editor object each time,
/// because `terminate` may take that away while the host still holds the view. Operations are [gui].
class Nerra_VST3_EditorView final : public Vst3::CPluginView {
public:
    Nerra_VST3_EditorView(Nerra_VST3& owner, EditorSize size);

    Vst3::Result isPlatformTypeSupported(const char* type) override;
    Vst3::Result attached(void* parent, const char* type) override;
    Vst3::Result removed() override;
    Vst3::Result onWheel(float distance) override;
    Vst3::Result onKeyDown(char16_t key, int16_t keyCode, int16_t modifiers) override;
    Vst3::Result onKeyUp(char16_t key, int16_t keyCode, int16_t modifiers) override;

private:
    ~Nerra_VST3_EditorView() override;

    /// True when the editor is open here and used the event.
    template <class Handler>
    Vst3::Result offer(Handler handle);

    Vst3::Ref<Nerra_VST3> component;
};
