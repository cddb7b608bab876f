#pragma once

#include "gui/controls/CTextLabel.h"
#include "gui/controls/ControlInfo.h"

namespace Moxel {

/// [gui] A label that shows the name of its parameter.
class Moxel_Label : public CTextLabel {
public:
    struct CInfo;

    explicit Moxel_Label(const CInfo& info);
    /// This label is aligned to the left.
    Moxel_Label(const CRect& rect, const char* text, CBitmap* background, std::int32_t style,
                ParameterProperty* parameter);

    void parameterChanged(ParameterProperty* changed) override;
    bool isTypeOf(std::string_view name) const override { return name == "Moxel_Label" || CTextLabel::isTypeOf(name); }
    const char* getClassName() const override { return "Moxel_Label"; }
    CView* newCopy() const override { return new Moxel_Label(*this); }
};

struct Moxel_Label::CInfo final : TextControlInfo {
    const char* text = nullptr;

    Moxel_Label* create() override { return createFrom<Moxel_Label>(*this); }
};

}  // namespace Moxel
