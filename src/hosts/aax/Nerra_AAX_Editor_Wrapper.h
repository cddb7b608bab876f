#pragma once

#include "platform/aax/AAX_CEffectGUI.h"

class IPluginEditor;
class NerraOS;

/// [gui] Opens the plug-in's editor for an AAX host, directly in the host's window. The editor draws itself, on a
/// timer of its own.
class Nerra_AAX_Editor_Wrapper final : public AAX_CEffectGUI {
private:
    ~Nerra_AAX_Editor_Wrapper() override { DeleteViewContainer(); }

    void attachToWindow(void* window);

    Aax::Result Initialize(Aax::IController* controller) override;
    Aax::Result GetViewSize(AAX_Point* size) override;
    Aax::Result Draw(AAX_Rect*) override { return Aax::kSuccess; }
    Aax::Result TimerWakeup() override;
    void CreateViewContents() override {}
    void CreateViewContainer() override;
    void DeleteViewContainer() override;

    NerraOS* central = nullptr;
    IPluginEditor* frameworkEditor = nullptr;  // while it is open
    bool sizePending = true;                   // the next timer call tells the host the size
};
