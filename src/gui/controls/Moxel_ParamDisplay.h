#pragma once

#include "gui/controls/CParamDisplay.h"

namespace Moxel {

/// [gui] Shows the value text of its parameter.
class Moxel_ParamDisplay : public CParamDisplay {
public:
    using CParamDisplay::CParamDisplay;
    explicit Moxel_ParamDisplay(const TextControlInfo& info);

    /// Both change the text only when the parameter next changes.
    void setTwoLineMode(bool on) { format.twoLines = on; }
    void setShowUnit(bool on) { format.showUnit = on; }
    const char* getText() const { return valueText.c_str(); }

    void parameterChanged(ParameterProperty* changed) override;
    /// Paints no bitmap, outline, edges or shadow.
    void draw(CDrawContext* context) override;
    bool isTypeOf(std::string_view name) const override {
        return name == "Moxel_ParamDisplay" || CParamDisplay::isTypeOf(name);
    }
    const char* getClassName() const override { return "Moxel_ParamDisplay"; }
    CView* newCopy() const override { return new Moxel_ParamDisplay(*this); }

private:
    std::string valueText;
    ValueFormat format;
};

}  // namespace Moxel
