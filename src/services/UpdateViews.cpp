#include "services/UpdateViews.h"

#include "gui/CDrawContext.h"
#include "gui/CFontDesc.h"
#include "gui/CFrame.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace Plinx {
namespace {

using Moxel::CColor;
using Moxel::TextAlign;

constexpr CRect kOutside{-100, -100, -10, -10};
constexpr CRect kIconRect{0, 0, 100, 40};
constexpr double kDialogWidth = 500;
constexpr double kDialogHeight = 200;
constexpr CPoint kMeterSize{120, 50};
constexpr int kPulseMs = 500;
constexpr int kFadeMs = 300;
constexpr int kFlashMs = 100;

struct DialogText {
    const char* title;
    const char* text;
};

constexpr DialogText kTexts[] = {
    {"New version available", "Do you want to download the installer file to your Desktop?"},
    {"Download finished", "Close your host-DAW and run the\ninstaller file that is located on your desktop"},
    {"Download failed", "Download failed. The plugin will try it again later!"},
};

CRect inset(const CRect& r, double x, double y) {
    return {r.left + x, r.top + y, r.right - x, r.bottom - y};
}

}  // namespace

// The notification

CUpdateNotification::CUpdateNotification(const CRect& rect, CPlinxSession& session) : CView(rect), session(&session) {}

CUpdateNotification::CUpdateNotification(const CUpdateNotification& other)
    : CView(other), Moxel_Animation(other), IPlinxSessionListener(other), CTimerObject(other), session(other.session),
      icon(other.icon), box(other.box), meter(other.meter) {}

CUpdateNotification::~CUpdateNotification() {
    detachSession();
    Moxel::unregisterTimer(this);
}

void CUpdateNotification::detachSession() {
    if (session)
        std::exchange(session, nullptr)->clearListener();
}

bool CUpdateNotification::removed(CView* container) {
    Moxel::unregisterTimer(this);
    return CView::removed(container);
}

bool CUpdateNotification::attached(CView* container) {
    Moxel::registerTimer(this, kTimerPeriodMs, false);
    return CView::attached(container);
}

void CUpdateNotification::setViews(CUpdateInfoIcon* newIcon, CUpdateMessageBox* newBox, CProgressMeter* newMeter) {
    icon = newIcon;
    box = newBox;
    meter = newMeter;
}

void CUpdateNotification::showUpdateAvailable() {
    if (icon)
        icon->setVisible(true);
}

void CUpdateNotification::setDownloadProgress(float fraction) {
    pendingProgress = fraction;
    progressIsNew = true;
}

void CUpdateNotification::onTimer(int) {
    if (progressIsNew.exchange(false) && meter) {
        meter->setTarget(pendingProgress);
        meter->setDirty(true);
    }
    if (const int32_t outcome = pendingOutcome.exchange(kNone); outcome != kNone && icon && box && meter) {
        icon->setVisible(false);
        box->setMode(outcome == kFinished ? CUpdateMessageBox::kFinished : CUpdateMessageBox::kFailed);
        box->setVisible(true);
        meter->setVisible(false);
    }
    if (session)
        session->UpdateTick(this);
    start();
}

void CUpdateNotification::acceptOffer() {
    if (meter) {
        meter->setVisible(true);
        meter->setTarget(0.0f);
        meter->setDirty(true);
    }
    if (session)
        session->acceptDownload(true, this);
}

void CUpdateNotification::declineOffer() {
    if (icon)
        icon->setVisible(true);
    if (box)
        box->setVisible(false);
    if (meter)
        meter->setVisible(false);
    if (session)
        session->acceptDownload(false, this);
}

// The icon

CUpdateInfoIcon::CUpdateInfoIcon(const CRect& rect, CUpdateNotification& notification)
    : CView(rect), notification(notification) {
    pulse.duration = kPulseMs;
}

void CUpdateInfoIcon::draw(CDrawContext* context) {
    CRect r = inset(size, 2, 2);
    double offset = 7;
    if (!hovered) {
        const float p = pulse.getProgress();
        const float t = 0.5f + 0.5f * std::sin(p * 3.14f * 2.0f);
        r = inset(r, r.getWidth() * 0.05 * t, r.getHeight() * 0.05 * t);
        offset = (1.0 - t) * 7.0 + 2.0;
    }
    context->resetClipRect();
    context->setFillColor(Moxel::kBlackColor.withAlpha(180));
    context->drawRoundRect({r.left + offset, r.top + offset, r.right + offset, r.bottom + offset}, 5,
                           Moxel::kDrawFilled);

    context->setFrameColor(Moxel::kRedColor);
    context->setFillColor(hovered ? CColor{40, 0, 0, 255} : CColor{20, 0, 0, 255});
    context->setLineWidth(2);
    context->drawRoundRect(r, 3, Moxel::kDrawFilledAndStroked);

    context->setDrawMode(Moxel::kAdditiveMode);
    context->setFont(Moxel::defaultFont(), 10, Moxel::kBoldFace);
    context->setFontColor(Moxel::kRedColor);
    context->drawMultiLineString("Update\navailable", size, true, TextAlign::Center);
    context->setDrawMode(Moxel::kNormalMode);
    context->setGlobalAlpha(1.0f);

    if (pulse.isFinished())
        pulse.start();
    setDirty(true);
}

CMouseEventResult CUpdateInfoIcon::onMouseDown(const CPoint&, CButtonState) {
    setVisible(false);
    if (CUpdateMessageBox* box = notification.getMessageBox()) {
        box->setMode(CUpdateMessageBox::kQuestion);
        box->setVisible(true);
    }
    if (CProgressMeter* meter = notification.getMeter())
        meter->setVisible(false);
    return Moxel::kMouseHandledNoTracking;
}

CMouseEventResult CUpdateInfoIcon::onMouseMoved(const CPoint&, CButtonState) {
    hovered = true;
    setDirty(true);
    return Moxel::kMouseHandled;
}

CMouseEventResult CUpdateInfoIcon::onMouseExited(const CPoint&, CButtonState) {
    hovered = false;
    setDirty(true);
    return Moxel::kMouseHandled;
}

// The message box

CUpdateMessageBox::CUpdateMessageBox(double width, double height, CUpdateNotification& notification)
    : CView({0, 0, width, height}), notification(notification) {
    fade.duration = kFadeMs;
    fade.start();
    flash.duration = kFlashMs;
    const double left = width * 0.5 - kDialogWidth / 2;
    const double top = height * 0.5 - kDialogHeight / 2;
    dialog = {std::floor(left) + 0.5, std::floor(top) + 0.5, std::floor(left + kDialogWidth) - 0.5,
              std::floor(top + kDialogHeight) - 0.5};
    const double centre = dialog.getCenter().x;
    okButton = {dialog.left + 100, dialog.bottom - 50, dialog.left + 200, dialog.bottom - 20};
    singleButton = {centre - 50, dialog.bottom - 50, centre + 50, dialog.bottom - 20};
    cancelButton = {dialog.right - 200, dialog.bottom - 50, dialog.right - 100, dialog.bottom - 20};
}

void CUpdateMessageBox::setVisible(bool value) {
    fade.start();
    CView::setVisible(value);
}

void CUpdateMessageBox::draw(CDrawContext* context) {
    context->setGlobalAlpha(fade.getProgress());
    context->setFillColor(Moxel::kWhiteColor.withAlpha(static_cast<uint8_t>(180.0f - 90.0f * flash.getProgress())));
    context->drawRect(size, Moxel::kDrawFilled);

    context->setFillColor(Moxel::kBlackColor.withAlpha(230));
    context->drawRoundRect(dialog, 3, Moxel::kDrawFilled);

    const DialogText& texts = kTexts[mode];
    const CRect titleBar{dialog.left, dialog.top, dialog.right, dialog.top + 20};
    context->setFillColor(kAccentColor.withAlpha(80));
    context->drawRoundRectCorners(titleBar, 3, 3, 0, 0, Moxel::kDrawFilled);
    context->setFont(Moxel::defaultFont(), 18, Moxel::kRegularFace);
    context->setFontColor(kAccentColor);
    context->drawString(texts.title, titleBar, true, TextAlign::Center);

    const CRect textArea{dialog.left, dialog.top + 30, dialog.right, dialog.top + 80};
    context->setFont(Moxel::defaultFont(), 16, Moxel::kRegularFace);
    context->setFontColor(Moxel::kWhiteColor);
    if (mode == kQuestion)
        context->drawString(texts.text, textArea, true, TextAlign::Center);
    else
        context->drawMultiLineString(texts.text, textArea, true, TextAlign::Center);

    if (mode == kQuestion) {
        drawButton(*context, okButton, Moxel::kGreenColor, "OK");
        drawButton(*context, cancelButton, Moxel::kRedColor, "Cancel");
    } else {
        drawButton(*context, singleButton, Moxel::kGreenColor, "OK");
    }

    context->setGlobalAlpha(1.0f);
    if (!fade.isFinished() || !flash.isFinished())
        setDirty(true);
}

void CUpdateMessageBox::drawButton(CDrawContext& context, const CRect& rect, CColor color, const char* label) const {
    context.setLineWidth(2);
    context.setFrameColor(color);
    CRect area = rect;
    int labelSize = 20;
    if (rect.contains(lastMouse)) {
        context.setFillColor(color.withAlpha(80));
        area = inset(rect, -3, -3);
        context.drawRect(area, Moxel::kDrawFilledAndStroked);
        labelSize = 22;
    } else {
        context.setFillColor(color.withAlpha(40));
        context.drawRoundRect(rect, 6, Moxel::kDrawFilledAndStroked);
    }
    context.setFont(Moxel::defaultFont(), labelSize, Moxel::kBoldFace);
    context.setFontColor(Moxel::kWhiteColor);
    context.drawString(label, area, true, TextAlign::Center);
}

CMouseEventResult CUpdateMessageBox::onMouseDown(const CPoint& where, CButtonState) {
    if (!dialog.contains(where)) {
        flash.start();
        setDirty(true);
    } else if (mode == kQuestion && okButton.contains(where)) {
        notification.acceptOffer();
        setVisible(false);
    } else if (mode == kQuestion && cancelButton.contains(where)) {
        notification.declineOffer();
        setVisible(false);
    } else if (mode != kQuestion && singleButton.contains(where)) {
        setVisible(false);
    }
    return Moxel::kMouseHandled;
}

CMouseEventResult CUpdateMessageBox::onMouseMoved(const CPoint& where, CButtonState) {
    lastMouse = where;
    setDirty(true);
    return Moxel::kMouseHandled;
}

// The progress meter

CProgressMeter::CProgressMeter(const CRect& rect, CUpdateNotification& notification)
    : CView(rect), notification(notification) {}

void CProgressMeter::draw(CDrawContext* context) {
    displayed = std::clamp(displayed + (target - displayed) * 0.1f, 0.0f, 1.0f);
    CRect r = inset(size, 5, 5);
    context->setFillColor(Moxel::kWhiteColor.withAlpha(128));
    context->setFrameColor(Moxel::kWhiteColor);
    context->setLineWidth(2);
    context->drawRoundRect(r, 2, Moxel::kDrawStroked);
    r.right = r.left + r.getWidth() * displayed;
    context->drawRoundRect(r, 2, Moxel::kDrawFilled);

    char text[32];
    std::snprintf(text, sizeof text, "DOWNLOAD\n%.2f%%", static_cast<double>(displayed * 100.0f));
    context->setFont(Moxel::defaultFont(), 14, Moxel::kBoldFace);
    for (const CColor colour : {Moxel::kBlackColor, Moxel::kWhiteColor}) {
        context->setFontColor(colour);
        context->drawMultiLineString(text, size, true, TextAlign::Center);
    }
    setDirty(true);
}

CMouseEventResult CProgressMeter::onMouseMoved(const CPoint&, CButtonState) {
    setDirty(true);
    return Moxel::kMouseHandled;
}

// Putting them in place

CUpdateNotification* createUpdateNotification(Moxel::CFrame* frame, const CPoint& position, CPlinxSession* session) {
    if (!frame || !session)
        return nullptr;
    if (!session->isFinished())
        session->rearm();
    const CRect bounds = frame->getViewSize();
    const double width = bounds.getWidth();
    const double height = bounds.getHeight();

    auto* notification = new CUpdateNotification(kOutside, *session);
    notification->setVisible(false);
    frame->addView(notification);
    frame->bringViewToFront(notification);

    auto* icon = new CUpdateInfoIcon(kIconRect.movedBy(position), *notification);
    icon->setVisible(false);
    frame->addView(icon);

    auto* box = new CUpdateMessageBox(width, height, *notification);
    box->setVisible(false);
    frame->addView(box);

    auto* meter = new CProgressMeter({width - kMeterSize.x, height - kMeterSize.y, width, height}, *notification);
    meter->setVisible(false);
    frame->addView(meter);

    notification->setViews(icon, box, meter);
    return notification;
}

}  // namespace Plinx
