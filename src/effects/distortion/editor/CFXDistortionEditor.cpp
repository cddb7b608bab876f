/*
 * Builds the view from a layout table, one control per item, and substitutes its own kind of text
 * field for the values.
 */
#include "effects/distortion/editor/CFXDistortionEditor.h"

#include "effects/distortion/editor/DistortionLayout.h"
#include "effects/distortion/editor/Moxel_TextEditWithDisabling.h"
#include "gui/controls/Moxel_AnimKnob.h"

namespace Moxel {

CFXDistortionEditor::CFXDistortionEditor(CInsertFX* effect) : CFXGenericEditor(effect, "CFXDistortionEditor") {
    for (const Layout::Item& item : DistortionLayout::kItems) {
        const Controls controls = addControl(item);
        if (item.kind == Layout::Kind::Knob) {
            // Knob and field share one tag, and the parameter's number keeps the tags of different
            // items apart: parameter 3 gets the base code plus 3.
            const int32_t tag = Core::fourCC("TAG0") + item.parameter;
            controls.knob->setTag(tag);
            controls.field->setTag(tag);
        }
    }
}

Moxel_TextEdit* CFXDistortionEditor::createValueField(const CRect& rect, ParameterProperty* parameter) {
    return new Moxel_TextEditWithDisabling(rect, 0, "", nullptr, 0, parameter);
}

}  // namespace Moxel
