#pragma once

#include "gui/CRect.h"

/// A plug-in that exists for its editor, which holds one of every control. Its parameters are
///
/// - "Level", 0 to 100: the knob, whose frames are red, green and blue, with the field, the display and the label;
/// - "Voices", 1 to 8: the stepped knob;
/// - "Switch": the button, black and then white;
/// - "Shape", 0 to 3: the menu of "Sine", a separator, "Saw" and "Square";
/// - "Time", 10 to 2000 ms: the beat-time field.
namespace ControlPanel {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 160;

// In the editor's pixels.
inline constexpr auto kKnob = Moxel::CRect::fromSize(20, 20, 40, 40);
inline constexpr auto kSteppedKnob = Moxel::CRect::fromSize(80, 20, 40, 40);
inline constexpr auto kButton = Moxel::CRect::fromSize(140, 20, 40, 40);
inline constexpr auto kPlainKnob = Moxel::CRect::fromSize(200, 20, 40, 40);
inline constexpr auto kPlainStripKnob = Moxel::CRect::fromSize(260, 20, 40, 40);
inline constexpr auto kField = Moxel::CRect::fromSize(20, 80, 60, 14);
inline constexpr auto kBeatTimeField = Moxel::CRect::fromSize(100, 80, 60, 14);
inline constexpr auto kMenu = Moxel::CRect::fromSize(180, 80, 60, 14);
inline constexpr auto kDisplay = Moxel::CRect::fromSize(20, 120, 60, 14);
inline constexpr auto kLabel = Moxel::CRect::fromSize(100, 120, 60, 14);

}  // namespace ControlPanel
