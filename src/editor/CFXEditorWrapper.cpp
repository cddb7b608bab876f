#include "editor/CFXEditorWrapper.h"

#include "editor/CFXGenericEditor.h"
#include "editor/CLimiterGainReductionVU.h"
#include "editor/CReadoutFrame.h"
#include "editor/Geometry.h"
#include "editor/Palette.h"
#include "editor/presets/CPresetBrowser.h"
#include "editor/presets/CPresetNameField.h"
#include "editor/syspage/CSysPage.h"
#include "framework/CGrendlowe_NerraPlugin.h"
#include "gui/controls/Moxel_ActionButton.h"
#include "gui/controls/Moxel_AnimKnob.h"
#include "gui/controls/Moxel_ParamDisplay.h"
#include "services/UpdateViews.h"

namespace Moxel {
namespace {

using Plugin = CGrendlowe_NerraPlugin;

constexpr int32_t kBypassTag = Core::fourCC("BYPS");
constexpr int32_t kSysPageTag = Core::fourCC("SYSP");

constexpr float kReadingPeriodSeconds = 0.025f;
constexpr float kLevelRangeDb = 48.0f;
constexpr float kReductionRangeDb = 24.0f;
constexpr float kGainSnapWidth = 0.08f;
constexpr int kGainFontSize = 10;
constexpr int kPresetNameFontSize = 11;
constexpr CPoint kPresetButtonOffset{Layout::kPresetBrowserRect.width() - 38, 4};
constexpr CPoint kUpdateIconOrigin{2, 2};

// Every plug-in of the suite checks for the suite's installer, under one name.
constexpr const char* kUpdateProductName = "YOX OKJ";
constexpr const char* kUpdateShortName = "OKJ";
constexpr uint32_t kUpdateVersion = 0x10010;  // sent as 1.0.16, while the system page shows 1.0.10

}  // namespace

CFXEditorWrapper::CFXEditorWrapper(Plugin& plugin, CFXGenericEditor& effectView)
    : CMoxeltraEditor(&plugin), owner(plugin), effectView(effectView) {
    preloadBitmaps();
    setSize(Layout::kWindow.width, Layout::kWindow.height);
    effectView.setViewSize(toRect(Layout::rectAt({}, Layout::kWindow)));
    updateSession.init(kUpdateProductName, kUpdateShortName, kUpdateVersion);
    updateSession.setInterfaceName(plugin.getHostInterfaceName());
}

CFXEditorWrapper::~CFXEditorWrapper() {
    close();
}

/// So that the window opens without delay.
void CFXEditorWrapper::preloadBitmaps() {
    using namespace Layout;
    bitmaps.get(kBackgroundName);
    for (const FilmStrip& strip : {kLeftMeterLeds, kRightMeterLeds, kGainDial, kBypassButton, kGearButton, kSysPage,
                                   kMenuArrow, kPreviousArrow, kNextArrow, kUpdateButton, kSupportButton})
        bitmaps.get(strip.name);
    if (owner.hasOutputLimiterStage())
        for (const FilmStrip& strip : {kLimiterButton, kLimiterMeterLeds})
            bitmaps.get(strip.name);
}

// The window

CFrame* CFXEditorWrapper::createFrame(const CRect& rect, void* parentWindow) {
    return new CReadoutFrame(rect, parentWindow, this);
}

void CFXEditorWrapper::frameCreated(CFrame* newFrame) {
    auto& root = static_cast<CReadoutFrame&>(*newFrame);
    dropOldNews();

    root.setBackground(bitmaps.get(Layout::kBackgroundName));
    effectView.remember();  // the frame's reference; the effect keeps its own
    root.addView(&effectView);
    views.inputMeter = addLevelMeter(root, Layout::kInputStage.meter);
    views.outputMeter = addLevelMeter(root, Layout::kOutputStage.meter);
    if (owner.hasOutputLimiterStage())
        addReductionMeter(root);
    addGainKnob(root, Layout::kInputStage, Plugin::kInputGain);
    addGainKnob(root, Layout::kOutputStage, Plugin::kOutputGain);
    addTopBarButtons(root);
    root.addReadoutLabel(toRect(Layout::kReadoutRect));
    addSysPage(root);
    addToggle(root, Layout::kGearRect, Layout::kGearButton, kSysPageTag);
    addPresetViews(root);
    views.updateNotification = Plinx::createUpdateNotification(&root, kUpdateIconOrigin, &updateSession);
}

void CFXEditorWrapper::close() {
    removeUpdateViews();
    CMoxeltraEditor::close();
    views = {};
    effectView.getPresetInterface().setNameField(nullptr);
    effectView.getPresetInterface().setPresetBrowser(nullptr);
    if (sysPageShown.exchange(false))
        effectView.setVisible(true);
}

/// The frame may outlive this object while it handles an event, so the views let go of the session first.
void CFXEditorWrapper::removeUpdateViews() {
    Plinx::CUpdateNotification* notification = std::exchange(views.updateNotification, nullptr);
    CFrame* root = getFrame();
    if (!notification || !root)
        return;
    notification->detachSession();
    root->endMouseTracking();
    for (CView* view : std::initializer_list<CView*>{notification->getMeter(), notification->getMessageBox(),
                                                     notification->getIcon(), notification})
        root->removeView(view, true);
}

CLEDVUMeter* CFXEditorWrapper::addLevelMeter(CFrame& root, const Layout::Rect& rect) {
    const auto [pitch, startInset, endInset] = Layout::kLevelSegments;
    auto* meter =
        root.addNew<CLEDVUMeter>(toRect(rect), 2, pitch, startInset, endInset, bitmaps.get(Layout::kLeftMeterLeds.name),
                                 bitmaps.get(Layout::kRightMeterLeds.name));
    meter->setScale(kLevelRangeDb);
    return meter;
}

void CFXEditorWrapper::addReductionMeter(CFrame& root) {
    const auto [pitch, startInset, endInset] = Layout::kLimiterSegments;
    views.reductionMeter =
        root.addNew<CLimiterGainReductionVU>(toRect(Layout::kLimiterMeterRect), 1, pitch, startInset, endInset,
                                             bitmaps.get(Layout::kLimiterMeterLeds.name), nullptr);
    views.reductionMeter->setScale(kReductionRangeDb, 0.0f, 1.0f);
}

void CFXEditorWrapper::addGainKnob(CFrame& root, const Layout::GainStage& stage, uint32_t parameterId) {
    ParameterProperty* gain = owner.findParameterById(parameterId);
    const Layout::FilmStrip& strip = Layout::kGainDial;
    auto* knob = root.addNew<Moxel_AnimKnob>(toRect(stage.knob), nullptr, 0, strip.frameCount, strip.frame.height,
                                             bitmaps.get(strip.name), CPoint{}, gain);
    knob->setSnapEnabled(true);
    knob->setSnapValue(0.5f);  // 0 dB
    knob->setSnapWidth(kGainSnapWidth);

    auto* value = root.addNew<Moxel_ParamDisplay>(toRect(stage.value));
    value->setTransparency(true);
    value->setFont(defaultFont(), kGainFontSize);
    value->setTextStyle(kBoldFace);
    value->setFontColor(kTextAmberColor);
    value->setParameter(gain);
}

Moxel_ActionButton* CFXEditorWrapper::addToggle(CFrame& root, const Layout::Rect& rect, const Layout::FilmStrip& strip,
                                                int32_t tag) {
    CControlListener* self = this;
    return root.addNew<Moxel_ActionButton>(toRect(rect), self, tag, bitmaps.get(strip.name), strip.frame.height, true,
                                           1.0f);
}

void CFXEditorWrapper::addTopBarButtons(CFrame& root) {
    views.bypassButton = addToggle(root, Layout::kBypassRect, Layout::kBypassButton, kBypassTag);
    views.bypassButton->setMouseableArea(toRect(Layout::kBypassFace));
    views.bypassButton->setParameter(owner.findParameterById(Plugin::kBypass));
    showBypass(owner.isBypassed());

    if (owner.hasOutputLimiterStage()) {
        Moxel_ActionButton* limiter = addToggle(root, Layout::kLimiterRect, Layout::kLimiterButton, 0);
        limiter->setMouseableArea(toRect(Layout::kLimiterFace));
        limiter->setParameter(owner.findParameterById(Plugin::kLimiterEnable));
    }
}

void CFXEditorWrapper::addSysPage(CFrame& root) {
    views.sysPage = root.addNew<CSysPage>(toRect(Layout::kSysPageRect), owner, bitmaps);
    for (int i = 0; i < effectView.getSysPageViewCount(); ++i)
        views.sysPage->addView(effectView.createSysPageView(i));
    views.sysPage->setVisible(false);
}

void CFXEditorWrapper::addPresetViews(CFrame& root) {
    Moxel_TextEdit::CInfo name;
    name.size = toRect(Layout::kPresetNameRect);
    name.parameter = &effectView.getPresetNameProperty();
    name.mouseEnabled = true;
    name.fontColor = kTextAmberColor;
    name.fontSize = name.nativeFontSize = kPresetNameFontSize;
    auto* nameField = root.addNew<CPresetNameField>(name);
    nameField->setTextStyle(kBoldFace);
    effectView.getPresetInterface().setNameField(nameField);

    CPresetBrowser::CInfo browser;
    browser.size = toRect(Layout::kPresetBrowserRect);
    browser.presets = &effectView.getPresetInterface();
    browser.nameProperty = name.parameter;
    browser.nameField = nameField;
    browser.previousBitmap = bitmaps.get(Layout::kPreviousArrow.name);
    browser.nextBitmap = bitmaps.get(Layout::kNextArrow.name);
    browser.menuBitmap = bitmaps.get(Layout::kMenuArrow.name);
    browser.buttonOffset = kPresetButtonOffset;
    effectView.getPresetInterface().setPresetBrowser(root.addNew<CPresetBrowser>(browser));
}

void CFXEditorWrapper::valueChanged(CControl* control) {
    if (control->getTag() == kSysPageTag)
        showSysPage(control->getValue() > 0.5f);
}

void CFXEditorWrapper::showSysPage(bool shown) {
    sysPageShown = shown;
    views.sysPage->setVisible(shown);
    effectView.setVisible(!shown);
}

void CFXEditorWrapper::showBypass(bool bypassed) {
    views.bypassButton->setValue(bypassed ? 1.0f : 0.0f);
    views.bypassButton->setDirty(true);
}

// News from other threads

void CFXEditorWrapper::onAudioProcessed(int frameCount, float sampleRate) {
    framesSinceReading += frameCount;
    if (static_cast<float>(framesSinceReading) <= sampleRate * kReadingPeriodSeconds)
        return;
    framesSinceReading = 0;

    if (owner.hasOutputLimiterStage())
        limiterGain.post({owner.getGainReduction()});
    // While the page covers the level meters, their peaks go on gathering in the plug-in.
    if (!sysPageShown) {
        inputPeaks.post(owner.getInputLevels());
        outputPeaks.post(owner.getOutputLevels());
    }
}

void CFXEditorWrapper::editorIdle() {
    if (!getFrame())
        return;
    if (const auto peaks = inputPeaks.take())
        views.inputMeter->setLevels(*peaks);
    if (const auto peaks = outputPeaks.take())
        views.outputMeter->setLevels(*peaks);
    if (const auto gain = limiterGain.take()) {
        views.reductionMeter->setLevels(*gain);
        if (sysPageShown)
            views.sysPage->setGainReduction(gain->front());
    }
    if (const BypassNews news = bypassNews.exchange(BypassNews::None); news != BypassNews::None)
        showBypass(news == BypassNews::On);
}

void CFXEditorWrapper::dropOldNews() {
    inputPeaks.take();
    outputPeaks.take();
    limiterGain.take();
    bypassNews = BypassNews::None;
}

}  // namespace Moxel
