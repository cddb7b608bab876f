/*
 * Connects an editor to its instance's parameters and the host's window, and turns exceptions from
 * the subclass's hooks into `kUnexpected`.
 */
#include "platform/aax/AAX_CEffectGUI.h"

using namespace Aax;

Result AAX_CEffectGUI::Initialize(IController* controller) try {
    if (!controller)
        return kMissingObject;
    if (IEffectParameters* instance = controller->GetEffectParameters()) {
        instance->AddRef();  // the host may release the two in either order
        parameters.reset(instance);
    }
    CreateViewContents();
    return kSuccess;
} catch (...) {
    return kUnexpected;
}

Result AAX_CEffectGUI::SetViewContainer(IViewContainer* newContainer) try {
    // The old container stays readable during its teardown, and the new one is stored before its
    // setup.
    if (container)
        DeleteViewContainer();
    container = newContainer;
    if (container)
        CreateViewContainer();
    return kSuccess;
} catch (...) {
    return kUnexpected;
}
