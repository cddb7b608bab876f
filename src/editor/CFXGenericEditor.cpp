#include "editor/CFXGenericEditor.h"

#include "editor/CDualSlider.h"
#include "editor/Geometry.h"
#include "editor/Palette.h"
#include "framework/CInsertFX.h"
#include "gui/CBitmap.h"
#include "gui/controls/COptionMenu.h"
#include "gui/controls/Moxel_ActionButton.h"
#include "gui/controls/Moxel_AnimKnob.h"
#include "gui/controls/Moxel_BeatTimeEdit.h"

#include <algorithm>

namespace Moxel {
namespace {

constexpr int kValueFontSize = 12;
constexpr float kKnobSnapWidth = 0.1f;
constexpr float kKnobZoomFactor = 10.0f;
constexpr float kHalfWidthHitRadius = 0.0f;
constexpr float kBigKnobHitRadius = 60.0f;

CRect fieldAt(int x, int y) {
    return toRect(Layout::rectAt({x, y}, Layout::kFieldSize));
}

void styleAsValue(CParamDisplay& display) {
    display.setFont(defaultFont(), kValueFontSize);
    display.setFontColor(kTextAmberColor);
    display.setTransparency(true);
}

}  // namespace

CFXGenericEditor::CFXGenericEditor(CInsertFX* effect, const char* className)
    : ParameterFollower(CRect{}), effect(effect), className(className) {
    setTransparency(true);
    publishPresetName(effect->getDefaultPresetName());
}

CFXGenericEditor::CFXGenericEditor(const CFXGenericEditor& other)
    : ParameterFollower(other), IEffectEditor(), effect(other.effect), className(other.className), bitmaps(other.bitmaps) {
    publishPresetName(other.getPresetName().c_str());
}

CFXGenericEditor::~CFXGenericEditor() {
    removeAll();
}

void CFXGenericEditor::publishPresetName(const char* name) {
    presetName.setDisplayType(DisplayType::Text);
    presetName.setTextBuffer(presetNameText);
    presetName.setValueFromText(name);
}

void CFXGenericEditor::setViewSize(const CRect& rect, bool invalidate) {
    CViewContainer::setViewSize(rect, invalidate);
    setMouseableArea(rect);
}

bool CFXGenericEditor::isTypeOf(std::string_view name) const {
    return name == className || name == "CFXGenericEditor" || CViewContainer::isTypeOf(name);
}

ParameterProperty* CFXGenericEditor::getParameter(int index) const {
    return effect->getParameter(index);
}

CFXGenericEditor::Controls CFXGenericEditor::controlsOf(int parameterIndex) const {
    const auto row = std::ranges::find(rows, parameterIndex, &Row::parameterIndex);
    return row != rows.end() ? row->controls : Controls{};
}

void CFXGenericEditor::addControls(std::span<const Layout::Item> items) {
    for (const Layout::Item& item : items)
        addControl(item);
}

CFXGenericEditor::Controls CFXGenericEditor::addControl(const Layout::Item& item) {
    ParameterProperty* parameter = getParameter(item.parameter);
    if (!parameter)
        return {};
    rows.push_back({item.parameter, build(item, parameter)});
    return rows.back().controls;
}

CFXGenericEditor::Controls CFXGenericEditor::build(const Layout::Item& item, ParameterProperty* parameter) {
    using namespace Layout;
    const bool snap = item.has(kSnapToCentre);
    switch (item.kind) {
    case Kind::Knob:
        return addKnob(item.rect.left, item.rect.top, item.field.left, item.field.top, parameter, snap,
                       item.has(kBeatTimeField));
    case Kind::BigKnob:
        return addBigKnob(item.rect.left, item.rect.top, item.field.left, item.field.top, parameter, snap);
    case Kind::MiniKnob:
        return {.knob = addMiniKnob(item, parameter)};
    case Kind::Field:
        return {.field = addField(toRect(item.rect), parameter, Drag::On, !item.has(kWholeNumbers))};
    case Kind::Menu:
        return {.menu = addMenu(item, parameter)};
    case Kind::Switch:
        return {.button = addSwitch(item, parameter)};
    case Kind::RangeSlider:
        return {.slider = addRangeSlider(item, parameter)};
    default:
        return {};
    }
}

CFXGenericEditor::Controls CFXGenericEditor::addKnob(int x, int y, int fieldX, int fieldY, ParameterProperty* parameter,
                                                     bool snapToCentre, bool beatTimeField) {
    if (!parameter)
        return {};
    Moxel_AnimKnob* knob = addDial(Layout::kNormalDial, x, y, parameter, snapToCentre, kHalfWidthHitRadius);

    const CRect rect = fieldAt(fieldX, fieldY);
    Moxel_TextEdit* field =
        beatTimeField ? new Moxel_BeatTimeEdit(rect, nullptr, 0, "", parameter) : createValueField(rect, parameter);
    styleAsValue(*field);
    field->setNativeFontSize(kValueFontSize);
    addView(field);
    return {knob, field};
}

CFXGenericEditor::Controls CFXGenericEditor::addBigKnob(int x, int y, int fieldX, int fieldY,
                                                        ParameterProperty* parameter, bool snapToCentre) {
    if (!parameter)
        return {};
    return {addDial(Layout::kBigDial, x, y, parameter, snapToCentre, kBigKnobHitRadius),
            addField(fieldAt(fieldX, fieldY), parameter, Drag::Off)};
}

Moxel_TextEdit* CFXGenericEditor::createValueField(const CRect& rect, ParameterProperty* parameter) {
    return new Moxel_TextEdit(rect, 0, "", nullptr, 0, parameter);
}

Moxel_AnimKnob* CFXGenericEditor::addDial(const Layout::FilmStrip& strip, int x, int y, ParameterProperty* parameter,
                                          bool snapToCentre, float hitRadius) {
    Moxel_AnimKnob::CInfo info;
    info.size = toRect(Layout::rectAt({x, y}, strip.frame));
    info.parameter = parameter;
    info.background = getBitmap(strip.name);
    info.frameCount = strip.frameCount;
    info.frameHeight = strip.frame.height;
    info.snapEnabled = snapToCentre;
    info.snapWidth = kKnobSnapWidth;
    info.zoomFactor = kKnobZoomFactor;
    info.circularHitArea = true;
    info.hitRadius = hitRadius;
    if (parameter->getDisplayType() == DisplayType::Integer) {
        info.stepped = true;
        info.stepCount = static_cast<int>(parameter->getMax() + 1.0f - parameter->getMin());
    }
    return addNew<Moxel_AnimKnob>(info);
}

Moxel_AnimKnob* CFXGenericEditor::addMiniKnob(const Layout::Item& item, ParameterProperty* parameter) {
    const Layout::FilmStrip& strip = Layout::kMiniDial;
    return addNew<Moxel_AnimKnob>(toRect(item.rect), nullptr, 0, strip.frameCount, strip.frame.height,
                                  getBitmap(strip.name), CPoint{}, parameter);
}

Moxel_TextEdit* CFXGenericEditor::addField(const CRect& rect, ParameterProperty* parameter, Drag drag,
                                           bool twoDecimals) {
    Moxel_TextEdit::CInfo info;
    info.size = rect;
    info.parameter = parameter;
    info.mouseEnabled = true;
    info.dragEnabled = drag == Drag::On;
    info.twoDecimals = twoDecimals;
    info.fontColor = kTextAmberColor;
    info.fontSize = info.nativeFontSize = kValueFontSize;
    return addNew<Moxel_TextEdit>(info);
}

COptionMenu* CFXGenericEditor::addMenu(const Layout::Item& item, ParameterProperty* parameter) {
    auto* menu = addNew<COptionMenu>(toRect(item.rect), parameter, item.texts);
    if (item.entriesPerColumn > 0)
        menu->setNbItemsPerColumn(item.entriesPerColumn);
    styleAsValue(*menu);
    return menu;
}

Moxel_ActionButton* CFXGenericEditor::addSwitch(const Layout::Item& item, ParameterProperty* parameter) {
    const Layout::FilmStrip& strip = Layout::kOnOffButton;
    const float fadeSpeed = item.has(Layout::kQuickFade) ? 2.0f : 1.0f;
    auto* button = addNew<Moxel_ActionButton>(toRect(item.rect), parameter, getBitmap(strip.name), strip.frame.height,
                                              true, fadeSpeed);
    if (item.has(Layout::kMomentary))
        button->setMode(Moxel_ActionButton::Mode::Momentary);
    if (item.has(Layout::kLampOnly))
        button->setMouseableArea(toRect(item.rect.inset(Layout::kSwitchLampInset)));
    return button;
}

CDualSlider* CFXGenericEditor::addRangeSlider(const Layout::Item& item, ParameterProperty* low) {
    const Layout::LedRow& leds = *item.leds;
    return addNew<CDualSlider>(toRect(item.rect), toRect(item.field), toRect(item.travel()), leds.pitch,
                               leds.leftMargin, leds.rightMargin, low, getParameter(item.highParameter),
                               getBitmap(leds.name), getBitmap(Layout::kSliderHandle.name));
}

}  // namespace Moxel
