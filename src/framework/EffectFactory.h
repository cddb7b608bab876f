#pragma once

#include "framework/CInsertFX.h"
#include "framework/IEffectEditor.h"

#include <memory>
#include <new>

/// A processor together with its editor view, which is built after it and released before it. The processor
/// itself thus knows nothing of the GUI.
template <class Effect, class Editor>
class EffectWithEditor final : public Effect {
public:
    /// A menu that is open while the host removes the plug-in may hold on to the detached view a little longer.
    ~EffectWithEditor() override { editor->forget(); }

    IEffectEditor* getEditor() override { return editor; }

private:
    Editor* const editor = new Editor(this);
};

/// For `Deliverable::createEffect`: `createInsertFX<CFXChorus>` makes the bare processor, and
/// `createInsertFX<EffectWithEditor<CFXChorus, CFXChorusEditor>>` the one that ships. Null when memory runs out.
template <class Effect>
std::unique_ptr<CInsertFX> createInsertFX() {
    try {
        return std::make_unique<Effect>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
