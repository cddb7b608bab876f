/*
 * Shows the plug-in's own editor inside the window that an AAX host provides. Initialize fetches
 * the central object, CreateViewContainer opens the editor in the host's window, TimerWakeup then
 * reports the size once, and DeleteViewContainer closes the editor. frameworkEditor is set only
 * after a successful open, so it also tells whether there is something to measure or close.
 */
#include "hosts/aax/Nerra_AAX_Editor_Wrapper.h"

#include "hosts/aax/Nerra_AAX_Wrapper.h"

#include <utility>

using namespace Aax;

Result Nerra_AAX_Editor_Wrapper::Initialize(IController* controller) {
    const Result result = AAX_CEffectGUI::Initialize(controller);
    if (const auto* wrapper = dynamic_cast<Nerra_AAX_Wrapper*>(GetEffectParameters()))
        central = wrapper->getCentral();
    return result;
}

Result Nerra_AAX_Editor_Wrapper::GetViewSize(AAX_Point* size) {
    if (frameworkEditor) {
        const auto [width, height] = frameworkEditor->getSize();
        size->horz = static_cast<float>(width);
        size->vert = static_cast<float>(height);
    }
    return kSuccess;
}

Result Nerra_AAX_Editor_Wrapper::TimerWakeup() {
    // The order of the test matters: sizePending is cleared only when there is a container to
    // tell, so the request waits for one.
    if (GetViewContainer() && std::exchange(sizePending, false)) {
        AAX_Point size;
        GetViewSize(&size);
        GetViewContainer()->SetViewSize(&size);
    }
    return kSuccess;
}

void Nerra_AAX_Editor_Wrapper::CreateViewContainer() {
    sizePending = true;
    if (GetViewContainerType() == ContainerType::Win32Window)
        attachToWindow(GetViewContainerPtr());
}

void Nerra_AAX_Editor_Wrapper::attachToWindow(void* window) {
    IPluginEditor* editor = central ? central->getEditor() : nullptr;
    if (editor && window && editor->open(window))
        frameworkEditor = editor;
}

void Nerra_AAX_Editor_Wrapper::DeleteViewContainer() {
    // The pointer is cleared before close is called, so a second call does not close the editor
    // again.
    if (IPluginEditor* editor = std::exchange(frameworkEditor, nullptr))
        editor->close();
    sizePending = true;
}
