#pragma once

#include "gui/CColor.h"
#include "gui/CTimerObject.h"
#include "gui/CView.h"
#include "gui/Moxel_Animation.h"
#include "services/CPlinxSession.h"

#include <atomic>

namespace Moxel {
class CFrame;
}

namespace Plinx {

using Moxel::CButtonState;
using Moxel::CDrawContext;
using Moxel::CMouseEventResult;
using Moxel::CPoint;
using Moxel::CRect;

inline constexpr Moxel::CColor kAccentColor{250, 200, 60, 225};

class CUpdateInfoIcon;
class CUpdateMessageBox;
class CProgressMeter;

/// [gui] The invisible view that ticks the update session while an editor is open and hears what it reports. The
/// download's reports arrive on another thread and are handed to the other views on the timer.
class CUpdateNotification final : public Moxel::CView,
                                  public Moxel::Moxel_Animation,
                                  public IPlinxSessionListener,
                                  public Moxel::CTimerObject {
public:
    static constexpr int kTimerPeriodMs = 15;

    CUpdateNotification(const CRect& rect, CPlinxSession& session);
    CUpdateNotification(const CUpdateNotification& other);
    /// The session reports to it no more.
    ~CUpdateNotification() override;

    bool removed(CView* container) override;
    bool attached(CView* container) override;
    bool isTypeOf(std::string_view className) const override {
        return className == "CUpdateNotification" || CView::isTypeOf(className);
    }
    CView* newCopy() const override { return new CUpdateNotification(*this); }
    const char* getClassName() const override { return "CUpdateNotification"; }

    bool hasUpdateView() override { return true; }
    void* getOwnerWindow() override { return nullptr; }
    void showUpdateAvailable() override;
    /// [download]
    void setDownloadProgress(float fraction) override;
    /// [download]
    void downloadFinished() override { pendingOutcome = kFinished; }
    /// [download]
    void downloadFailed() override { pendingOutcome = kFailed; }

    void onTimer(int elapsedMs) override;

    /// The session reports to it no more and is not used again; for a session that goes before its views.
    void detachSession();
    /// The user said OK to the offer.
    void acceptOffer();
    void declineOffer();
    void setViews(CUpdateInfoIcon* newIcon, CUpdateMessageBox* newBox, CProgressMeter* newMeter);

    CUpdateInfoIcon* getIcon() const { return icon; }
    CUpdateMessageBox* getMessageBox() const { return box; }
    CProgressMeter* getMeter() const { return meter; }

private:
    enum Outcome : int32_t { kNone = 0, kFinished = 1, kFailed = 2 };

    CPlinxSession* session;
    CUpdateInfoIcon* icon = nullptr;
    CUpdateMessageBox* box = nullptr;
    CProgressMeter* meter = nullptr;
    std::atomic<float> pendingProgress{0.0f};
    std::atomic<bool> progressIsNew{false};
    std::atomic<int32_t> pendingOutcome{kNone};
};

/// [gui] The pulsing "Update available" button.
class CUpdateInfoIcon final : public Moxel::CView {
public:
    CUpdateInfoIcon(const CRect& rect, CUpdateNotification& notification);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons) override;

private:
    bool hovered = false;
    CUpdateNotification& notification;
    Moxel::Moxel_Animation pulse;
};

/// [gui] The dialog over the whole editor: the offer, or the download's outcome.
class CUpdateMessageBox final : public Moxel::CView {
public:
    enum Mode : int32_t { kQuestion = 0, kFinished = 1, kFailed = 2 };

    /// `width` and `height` are the frame's.
    CUpdateMessageBox(double width, double height, CUpdateNotification& notification);

    void setMode(Mode newMode) { mode = newMode; }
    Mode getMode() const { return mode; }
    const CRect& getDialogRect() const { return dialog; }
    const CRect& getOkRect() const { return okButton; }
    const CRect& getSingleRect() const { return singleButton; }
    const CRect& getCancelRect() const { return cancelButton; }

    void draw(CDrawContext* context) override;
    void setVisible(bool value) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;

private:
    void drawButton(CDrawContext& context, const CRect& rect, Moxel::CColor color, const char* label) const;

    Moxel::Moxel_Animation fade;
    Moxel::Moxel_Animation flash;
    CRect dialog;
    CUpdateNotification& notification;
    CRect okButton;
    CRect singleButton;
    CRect cancelButton;
    CPoint lastMouse;
    Mode mode = kQuestion;
};

/// [gui] The download's progress in the lower right corner.
class CProgressMeter final : public Moxel::CView {
public:
    CProgressMeter(const CRect& rect, CUpdateNotification& notification);

    void setTarget(float fraction) { target = fraction; }
    float getDisplayed() const { return displayed; }

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;

private:
    CUpdateNotification& notification;
    float displayed = 0.0f;
    float target = 0.0f;
};

/// [gui] Adds the four update views to the frame, which owns them, re-arming the session first.
CUpdateNotification* createUpdateNotification(Moxel::CFrame* frame, const CPoint& position, CPlinxSession* session);

}  // namespace Plinx
