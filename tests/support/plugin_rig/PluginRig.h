#pragma once

#include "editor/CFXGenericEditor.h"
#include "editor/FrameLayout.h"
#include "framework/CGrendlowe_NerraPlugin.h"
#include "framework/NerraCallback.h"
#include "support/native/gui/EditorRig.h"

#include <memory>
#include <string>
#include <vector>

namespace Moxel {

/// A plug-in on a freshly installed system, and a host that listens to it. See `PluginRig`.
class HostedPlugin : private NerraCallback {
public:
    explicit HostedPlugin(const Deliverable& deliverable = kDeliverable);

    CGrendlowe_NerraPlugin& plugin() const { return *instance; }
    CFXGenericEditor& view() const;
    /// By its numeric id: the effect's enumerator, or one of `CGrendlowe_NerraPlugin::ParameterId`.
    ParameterProperty& parameter(uint32_t id) const { return *instance->findParameterById(id); }
    /// With a trailing '/'.
    std::string presetFolder() const { return view().getPresetInterface().getPresetFolder(); }

    /// Processes a square wave of these heights, in blocks of 512.
    void play(float left, float right, int blocks = 3);
    /// What the host was told since the last call, such as {"begin Mix", "perform Mix", "end Mix"}. Repeats are folded.
    std::vector<std::string> takeEdits() { return std::exchange(edits, {}); }

private:
    bool beginEdit(int hostIndex) override { return record("begin ", hostIndex); }
    void performEdit(int hostIndex, float) override { record("perform ", hostIndex); }
    bool endEdit(int hostIndex) override { return record("end ", hostIndex); }
    float getHostTempo() override { return 120.0f; }
    HostInterface getInterfaceType() override { return HostInterface::VST3; }
    bool record(std::string step, int hostIndex);

    std::vector<std::string> edits;
    std::unique_ptr<CGrendlowe_NerraPlugin> instance;
};

/// A whole deliverable with its editor open in the native build, artwork and preset folder included.
///
///     PluginRig rig;
///     EXPECT_EQ(rig.findDeadControls(getPanel().items), "");
///     rig.choose(rig.centerOf(*rig.view().controlsOf(kType).menu), {"Pattern"});
///     rig.tick();
class PluginRig : public HostedPlugin, public EditorRig {
public:
    explicit PluginRig(const Deliverable& deliverable = kDeliverable);

    using EditorRig::centerOf;
    static CPoint centerOf(const Layout::Rect& rect);

    /// Clicks where a menu opens, and picks an entry by its title, through sub-menus if need be.
    void choose(const CPoint& where, std::vector<std::string> titles, CButtonState buttons = kLeftButton);
    void chooseFromPresetMenu(std::vector<std::string> titles);
    void toggleSysPage() { click(centerOf(Layout::kGearRect)); }
    /// Closes the window and opens it again.
    void reopen();

    /// The readout line.
    std::string readout() const;
    /// The sum of red, green and blue over an area of the window: it rises as lights come on there.
    long brightness(const Layout::Rect& area) const;

    /// Operates every enabled control of the table where the table puts it, each from the default settings. Answers
    /// the names of the parameters that did not move, one to a line.
    std::string findDeadControls(std::span<const Layout::Item> items);

private:
    bool movesParameter(const Layout::Item& item, int parameterIndex);
};

}  // namespace Moxel
