#pragma once

#include "editor/FrameLayout.h"
#include "editor/SharedBitmaps.h"
#include "framework/MeterMailbox.h"
#include "gui/CMoxeltraEditor.h"
#include "gui/controls/CControlListener.h"
#include "services/CPlinxSession.h"

class CGrendlowe_NerraPlugin;

namespace Plinx {
class CUpdateNotification;
}

namespace Moxel {

class CFXGenericEditor;
class CLEDVUMeter;
class CSysPage;
class Moxel_ActionButton;

/// [gui] The editor object of every plug-in. It surrounds the effect's own view with what all have in common: gains
/// and meters, the bypass and limiter buttons, the presets, the readout line and the system page.
///
/// Other threads never reach a view. They leave their news here, and the idle tick hands it on.
class CFXEditorWrapper final : public CMoxeltraEditor, private CControlListener {
public:
    /// `effectView` belongs to the plug-in's effect, which outlives this object.
    CFXEditorWrapper(CGrendlowe_NerraPlugin& plugin, CFXGenericEditor& effectView);
    ~CFXEditorWrapper() override;

    void close() override;

    /// [audio] Takes a meter reading about every 25 ms of audio.
    void onAudioProcessed(int frameCount, float sampleRate) override;
    /// [any]
    void setBypassDisplay(bool bypassed) override { bypassNews = bypassed ? BypassNews::On : BypassNews::Off; }

    /// [main] The instance's update check; a test may point it at another server before the editor opens.
    Plinx::CPlinxSession& getUpdateSession() { return updateSession; }

private:
    enum class BypassNews { None, Off, On };
    static constexpr int32_t kUpdateOfferMode = 1;

    /// The frame owns them; all are null while the window is closed.
    struct Views {
        CLEDVUMeter* inputMeter = nullptr;
        CLEDVUMeter* outputMeter = nullptr;
        CLEDVUMeter* reductionMeter = nullptr;  ///< null without the output limiter
        Moxel_ActionButton* bypassButton = nullptr;
        CSysPage* sysPage = nullptr;
        Plinx::CUpdateNotification* updateNotification = nullptr;
    };

    CFrame* createFrame(const CRect& rect, void* parentWindow) override;
    void frameCreated(CFrame* newFrame) override;
    void editorIdle() override;
    void valueChanged(CControl* control) override;

    void preloadBitmaps();
    void dropOldNews();
    CLEDVUMeter* addLevelMeter(CFrame& root, const Layout::Rect& rect);
    void addReductionMeter(CFrame& root);
    void addGainKnob(CFrame& root, const Layout::GainStage& stage, uint32_t parameterId);
    Moxel_ActionButton* addToggle(CFrame& root, const Layout::Rect& rect, const Layout::FilmStrip& strip, int32_t tag);
    void addTopBarButtons(CFrame& root);
    void addSysPage(CFrame& root);
    void addPresetViews(CFrame& root);
    void showSysPage(bool shown);
    void showBypass(bool bypassed);
    void removeUpdateViews();

    CGrendlowe_NerraPlugin& owner;
    CFXGenericEditor& effectView;
    SharedBitmaps bitmaps;
    Views views;

    int framesSinceReading = 0;  ///< the audio thread's own
    PeakMailbox inputPeaks;
    PeakMailbox outputPeaks;
    GainMailbox limiterGain;
    std::atomic<bool> sysPageShown{false};
    std::atomic<BypassNews> bypassNews{BypassNews::None};
    Plinx::CPlinxSession updateSession{kUpdateOfferMode};  ///< last, so that it stops before anything else goes
};

}  // namespace Moxel
