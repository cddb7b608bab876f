#pragma once

#include "gui/CColor.h"
#include "gui/CFontDesc.h"
#include "gui/CRect.h"
#include "gui/DrawTypes.h"

#include <cstdint>

class ParameterProperty;

namespace Moxel {

class CBitmap;
class CControl;

/// [gui] What every construction record begins with. A record is filled field by field and then makes its control.
struct Moxel_ObjectConstructorInfoBase {
    CRect size;
    std::int32_t tag = 0;
    CControl* createdControl = nullptr;
    ParameterProperty* parameter = nullptr;
    ParameterProperty* visibilityParameter = nullptr;
    ParameterProperty* enableParameter = nullptr;

    /// A new control, whose reference is the caller's; it is noted in `createdControl` as well.
    virtual CControl* create() = 0;

protected:
    ~Moxel_ObjectConstructorInfoBase() = default;

    template <class Control, class Record>
    static Control* createFrom(Record& record) {
        auto* control = new Control(record);
        record.createdControl = control;
        return control;
    }
};

/// The film strip of a control: its frames lie one below the other.
struct CMultiBMPControlInfo {
    std::int32_t frameCount = 0;
    double frameHeight = 0.0;
    CBitmap* background = nullptr;
    CPoint offset;
};

/// What the records of the text controls have in common.
struct TextControlInfo : Moxel_ObjectConstructorInfoBase {
    CBitmap* background = nullptr;
    bool mouseEnabled = false;
    std::int32_t style = 0;
    CColor fontColor = kWhiteColor;
    CColor backColor = kBlackColor;
    bool transparent = true;
    CFontDesc* font = defaultFont();
    TextAlign align = TextAlign::Center;
    std::int32_t fontSize = 9;
    bool showUnit = true;
    bool twoLines = false;
    bool twoDecimals = true;
    std::int32_t maxLength = 200;
    std::int32_t nativeFontSize = 9;
    bool dragEnabled = false;

protected:
    ~TextControlInfo() = default;
};

}  // namespace Moxel
