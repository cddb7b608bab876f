/*
 * Drives a plug-in as a host and a user would. HostedPlugin builds it on a reset fake system,
 * feeds it audio and logs the edits it reports; PluginRig adds the editor and turns menu choices
 * and drags into mouse events. To find dead controls, it operates them one parameter at a time and
 * compares the value before and after.
 */
#include "support/plugin_rig/PluginRig.h"

#include "editor/CReadoutFrame.h"
#include "editor/Geometry.h"
#include "gui/controls/CControl.h"
#include "support/native/CORE/FakeSystem.h"
#include "support/native/gui/FakeOptionMenu.h"

namespace Moxel {

HostedPlugin::HostedPlugin(const Deliverable& deliverable) {
    // Comes first, so that the plug-in's constructor already meets the reset system.
    FakeSystem::reset();
    instance = std::make_unique<CGrendlowe_NerraPlugin>(static_cast<NerraCallback*>(this), deliverable);
}

CFXGenericEditor& HostedPlugin::view() const {
    return dynamic_cast<CFXGenericEditor&>(*instance->getEffectEditor());
}

void HostedPlugin::play(float left, float right, int blocks) {
    constexpr int kFrames = 512;
    constexpr int kHalfPeriod = 32;
    float samples[2][kFrames];
    // Both input pairs and the output share two buffers. Processing overwrites the input, so the
    // wave is written again for each block.
    float* channels[] = {samples[0], samples[1], samples[0], samples[1]};
    const int inputPairs = instance->getDeliverable().hasSideChainInput ? 2 : 1;
    while (blocks-- > 0) {
        for (int i = 0; i < kFrames; ++i) {
            // 32 samples up and 32 down make a period of 64; a block holds eight whole periods, so
            // blocks join without a break.
            const float sign = i / kHalfPeriod % 2 == 0 ? 1.0f : -1.0f;
            samples[0][i] = sign * left;
            samples[1][i] = sign * right;
        }
        AudioBlock block(channels, inputPairs, channels, 1, kFrames);
        instance->process(block);
    }
}

bool HostedPlugin::record(std::string step, int hostIndex) {
    step += instance->getHostParameter(hostIndex)->getName();
    // Only neighbours are folded: begin, perform, perform, end leaves three steps.
    if (edits.empty() || edits.back() != step)
        edits.push_back(step);
    return true;
}

// HostedPlugin is the first base, so the plug-in exists by the time EditorRig needs its editor.
PluginRig::PluginRig(const Deliverable& deliverable) : HostedPlugin(deliverable), EditorRig(*plugin().getEditor()) {}

CPoint PluginRig::centerOf(const Layout::Rect& rect) {
    return toRect(rect).getCenter();
}

void PluginRig::choose(const CPoint& where, std::vector<std::string> titles, CButtonState buttons) {
    // Must be arranged before the click, which opens the menu and takes the script.
    FakeOptionMenu::chooseNext(std::move(titles));
    click(where, buttons);
}

void PluginRig::chooseFromPresetMenu(std::vector<std::string> titles) {
    choose(centerOf(Layout::kPresetNameRect), std::move(titles), kRightButton);
}

void PluginRig::reopen() {
    editor().close();
    editor().open(nullptr);
}

std::string PluginRig::readout() const {
    return dynamic_cast<CReadoutFrame&>(frame()).getReadoutText();
}

long PluginRig::brightness(const Layout::Rect& area) const {
    long sum = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const CColor color = pixel(x, y);
            sum += color.red + color.green + color.blue;
        }
    }
    return sum;
}

std::string PluginRig::findDeadControls(std::span<const Layout::Item> items) {
    std::string dead;
    for (const Layout::Item& item : items)
        for (const int index : {item.parameter, item.highParameter})
            if (index >= 0 && !movesParameter(item, index))
                dead += std::string(plugin().getParameter(index)->getName()) + '\n';
    return dead;
}

bool PluginRig::movesParameter(const Layout::Item& item, int parameterIndex) {
    using Layout::Kind;
    constexpr int kTicksToSettle = 12;
    plugin().getEffect().loadDefaultPreset();
    tick(kTicksToSettle);

    const ParameterProperty& target = *plugin().getParameter(parameterIndex);
    const float before = target.getValue();
    const double position = target.getNormalizedValue();
    CPoint grip = centerOf(item.rect);
    // Drags down from above the middle and up otherwise, so that a value at either end has room to
    // move.
    CPoint pull{0.0, position > 0.5 ? 120.0 : -120.0};
    // A disabled control cannot be operated, so it counts as moving and stays out of the list.
    if (const CView* hit = view().getViewAt(grip); hit && !hit->isEnabled())
        return true;

    if (item.kind == Kind::Menu) {
        // Takes the second text if the value is 0 and the first otherwise, to differ from the
        // present choice.
        choose(grip, {item.texts[target.getIntValue() == 0 ? 1 : 0]});
        return target.getValue() != before;
    }
    if (item.kind == Kind::RangeSlider) {
        const bool isLow = parameterIndex == item.parameter;
        const CRect travel = toRect(item.travel());
        const bool nearItsEnd = isLow ? position < 0.1 : position > 0.9;
        // Grabs the handle where its value puts it: 0.25 on a travel 200 wide is 50 from the left.
        grip = {travel.left + position * travel.getWidth(), travel.getCenter().y};
        // Pulls outwards, away from the other handle, unless the end is near: the low handle goes
        // left at 0.3 but right at 0.05, the high one right at 0.6 but left at 0.95.
        pull = {isLow == nearItsEnd ? 20.0 : -20.0, 0.0};
    }
    press(grip);
    if (item.kind != Kind::Switch)
        move(grip + pull, kLeftButton);
    // Read while the button is still down, because the release comes back at the grip, where the
    // drag began.
    const bool moved = target.getValue() != before;
    release(grip);
    return moved;
}

}  // namespace Moxel
