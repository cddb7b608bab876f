#pragma once

#include "platform/aax/Object.h"

/// [gui] The base of an instance's editor: it connects it to the parameters and to the host's window.
class AAX_CEffectGUI : public Aax::Object<Aax::IEffectGui> {
public:
    Aax::Result Initialize(Aax::IController* controller) override;
    Aax::Result SetViewContainer(Aax::IViewContainer* newContainer) override;

protected:
    // These may throw.
    virtual void CreateViewContents() = 0;
    virtual void CreateViewContainer() = 0;
    virtual void DeleteViewContainer() = 0;

    /// May be null. It lives at least as long as this object.
    Aax::IEffectParameters* GetEffectParameters() const { return parameters.get(); }

    /// Null while the host shows no editor.
    Aax::IViewContainer* GetViewContainer() const { return container; }
    Aax::ContainerType GetViewContainerType() const {
        return container ? container->GetType() : Aax::ContainerType::None;
    }
    void* GetViewContainerPtr() const { return container ? container->GetNativePointer() : nullptr; }

private:
    Aax::Ref<Aax::IEffectParameters> parameters;
    Aax::IViewContainer* container = nullptr;
};
