/*
 * Carries a VST 3 host's window and input events to the plug-in's one editor. Attaching and
 * removing go to the component, which keeps track of the view that has the editor; wheel and key
 * events pass through `offer`, which finds the editor only while it is open in this view.
 */
#include "hosts/vst3/Nerra_VST3_EditorView.h"

#include "hosts/vst3/Nerra_VST3.h"

using namespace Vst3;

namespace {

KeyCode toKeyCode(char16_t key, int16_t keyCode, int16_t modifiers) {
    // The last two pairs look crossed, but VST 3 uses `kCommandKey` for Ctrl on Windows and
    // `kControlKey` for the Windows key.
    constexpr std::pair<KeyModifier, KeyCode::Modifier> kModifiers[] = {{kShiftKey, KeyCode::kShift},
                                                                        {kAlternateKey, KeyCode::kAlt},
                                                                        {kCommandKey, KeyCode::kControl},
                                                                        {kControlKey, KeyCode::kCommand}};
    // Without a character, the key code supplies one: 17 past `kFirstCharacterKey` gives '0' + 17,
    // which is 'A'. Characters from 0x80 up become 0 and leave just the key code.
    const int character = key == 0 && keyCode >= kFirstCharacterKey ? keyCode - kFirstCharacterKey + '0' : key;
    KeyCode result{character < 0x80 ? character : 0, static_cast<uint8_t>(keyCode)};
    for (const auto& [theirs, ours] : kModifiers)
        if ((modifiers & theirs) != 0)
            result.modifiers |= ours;
    return result;
}

}  // namespace

Nerra_VST3_EditorView::Nerra_VST3_EditorView(Nerra_VST3& owner, EditorSize size)
    : CPluginView({0, 0, static_cast<int32_t>(size.width), static_cast<int32_t>(size.height)}),
      component(share(&owner)) {}

// The component holds a bare pointer to the attached view, which would dangle if it were not
// cleared here.
Nerra_VST3_EditorView::~Nerra_VST3_EditorView() {
    removed();  // not every host says so first
}

Result Nerra_VST3_EditorView::isPlatformTypeSupported(const char* type) {
    return toResult(type && type == std::string_view(kPlatformTypeHwnd));
}

Result Nerra_VST3_EditorView::attached(void* parent, const char*) {
    return guarded([&] { return toResult(parent && component->attachEditor(*this, parent)); });
}

Result Nerra_VST3_EditorView::removed() {
    return guarded([&] {
        component->detachEditor(*this);
        return kResultOk;
    });
}

template <class Handler>
Result Nerra_VST3_EditorView::offer(Handler handle) {
    // Null when another view has the editor; the event is then reported as unused.
    IPluginEditor* editor = component->editorIn(*this);
    return guarded([&] { return toResult(editor && handle(*editor)); });
}

Result Nerra_VST3_EditorView::onWheel(float distance) {
    return offer([=](IPluginEditor& editor) { return editor.onWheel(distance); });
}

Result Nerra_VST3_EditorView::onKeyDown(char16_t key, int16_t keyCode, int16_t modifiers) {
    return offer([=](IPluginEditor& editor) { return editor.onKeyDown(toKeyCode(key, keyCode, modifiers)); });
}

Result Nerra_VST3_EditorView::onKeyUp(char16_t key, int16_t keyCode, int16_t modifiers) {
    return offer([=](IPluginEditor& editor) { return editor.onKeyUp(toKeyCode(key, keyCode, modifiers)); });
}
