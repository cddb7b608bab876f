// What hosts show of each parameter: the same text for the same value in VST 2.4 and VST 3, the unit once, and no
// sign before a zero. AAX shows the host's position itself, as a number from 0 to 1.

#include "host/Vst2Plugin.h"
#include "host/Vst3Plugin.h"
#include "platform/vst3/Text.h"
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <regex>

namespace Suite {
namespace {

using namespace Host;

/// "-0.0dB", "-0%", "-0.00": a zero with a minus before it.
bool showsNegativeZero(const std::string& text) {
    static const std::regex kNegativeZero(R"(-0(\.0*)?([^0-9.]|$))");
    return std::regex_search(text, kNegativeZero);
}

std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

/// One instance in each format, driven alike.
class BothFormats : public testing::Test {
protected:
    /// VST 2.4 has a display text and a label, which hosts join.
    struct Vst2Text {
        std::string display;
        std::string label;
    };

    Vst2Text vst2Text(int index) {
        char display[256] = {}, label[256] = {};
        vst2.dispatch(Vst2::effGetParamDisplay, index, 0, display);
        vst2.dispatch(Vst2::effGetParamLabel, index, 0, label);
        return {display, label};
    }

    std::string vst3Text(int index, double position) {
        Vst3::String128 text{};
        EXPECT_EQ(vst3.controller().getParamStringByValue(static_cast<Vst3::ParamId>(index), position, text),
                  Vst3::kResultOk);
        return Vst3::narrow(text);
    }

    std::string vst3Units(int index) {
        for (int32_t i = 0; i < vst3.controller().getParameterCount(); ++i) {
            Vst3::ParameterInfo info{};
            if (vst3.controller().getParameterInfo(i, &info) == Vst3::kResultOk && info.id == Vst3::ParamId(index))
                return Vst3::narrow(info.units);
        }
        ADD_FAILURE() << "no VST 3 parameter " << index;
        return "";
    }

    /// A parameter as both formats show it now: what the host reads back gives the same text in each. Each kind of
    /// fault is kept once for each parameter, with the first setting that shows it.
    void checkTexts(int index, const std::string& setting) {
        const std::string& name = vst3.parameters()[static_cast<size_t>(index)].name;
        const auto [display, label] = vst2Text(index);
        const std::string shown = vst3Text(index, vst3.controller().getParamNormalized(Vst3::ParamId(index)));
        const std::string units = vst3Units(index);
        const std::string texts = "VST 2.4 \"" + display + "\" \"" + label + "\", VST 3 \"" + shown + "\" \"" + units +
                                  "\" (" + setting + ")";
        const auto note = [&](const char* fault) { faults.try_emplace(name + ": " + fault, texts); };
        if (display + label != shown)
            note("the formats differ");
        if (!label.empty() && display.ends_with(label))
            note("VST 2.4 shows the unit twice");
        if (!units.empty() && shown.ends_with(units))
            note("VST 3 shows the unit twice");
        if (showsNegativeZero(display) || showsNegativeZero(shown))
            note("a zero has a minus");
    }

    void checkTexts(const std::string& setting) {
        for (int index = 0; index < count(); ++index)
            checkTexts(index, setting);
    }

    void TearDown() override {
        for (const auto& [fault, texts] : faults)
            ADD_FAILURE() << fault << ": " << texts;
    }

    int count() { return vst2.effectRecord().numParams; }

    Vst2Plugin vst2{libraryPath(kRow.name, Format::Vst2)};
    Vst3Plugin vst3{libraryPath(kRow.name, Format::Vst3)};
    std::map<std::string, std::string> faults;
};

TEST_F(BothFormats, ShowTheSameTextForEachPositionThatAHostSets) {
    ASSERT_EQ(count(), static_cast<int>(vst3.parameters().size()));
    std::vector<double> positions{0.9879805};  // where the formats once disagreed
    for (int step = 0; step <= 40; ++step)
        positions.push_back(step / 40.0);
    for (int index = 0; index < count(); ++index) {
        const std::string& name = vst3.parameters()[static_cast<size_t>(index)].name;
        if (name == "Bypass")
            continue;
        for (const double position : positions) {
            vst2.effectRecord().setParameter(&vst2.effectRecord(), index, static_cast<float>(position));
            vst3.setNormalized(name, position);
            const std::string setting = "at " + numberText(position);
            checkTexts(index, setting);
            // Unless another parameter bounds its range, the parameter has taken the position, give or take a rounding.
            const bool taken = std::abs(vst3.normalized(name) - position) < 1e-4;
            if (taken && vst3Text(index, position) != vst3.text(name))
                faults.try_emplace(name + ": VST 3 shows the position set otherwise than read back", setting);
        }
    }
}

TEST_F(BothFormats, ShowTheSameTextForValuesThatTheEffectSets) {
    // Values that the editor, a preset or a stored project give, which a host's position meets only roughly.
    struct Case {
        const char* plugin;
        const char* id;
        float value;
    };
    const Case kCases[] = {
        {"YOX Distortion", "DistClipFilter", 19449.8574f},  // at 0.98798054, once 19449.9Hz against 19449.8Hz
        {"YOX Delay", "DelayLPF", 604.150146f},             // at 0.36780804, once 604.2Hz against 604.1Hz
    };
    const Bytes defaults = vst2.state();
    checkTexts("defaults");  // YOX Impulse's High Boost at 0 reads back as 0.5, once "0.0dB" against "-0.0dB"
    for (const auto& [plugin, id, value] : kCases)
        if (kRow.name == plugin) {
            const Bytes state = withStoredValue(defaults, id, value);
            vst2.setState(state);
            vst3.setState(state);
            checkTexts(std::string(id) + " = " + numberText(value));
        }

    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        Bytes state = defaults;
        for (const StoredParameter& parameter : storedParameters(defaults))
            if (parameter.id != "kBypass")
                state = withStoredValue(
                    state, parameter.id,
                    std::lerp(parameter.min, parameter.max, std::uniform_real_distribution(0.0f, 1.0f)(random)));
        vst2.setState(state);
        vst3.setState(state);
        checkTexts("random state " + std::to_string(round));
    }
}

}  // namespace
}  // namespace Suite
