#pragma once

#include "editor/Layout.h"

/// Where the views that all plug-ins share lie in the window, and the bitmaps that they use.
namespace Layout {

inline constexpr Size kWindow{700, 470};
inline constexpr int kTopBarHeight = 46;
inline constexpr int kBottomBarHeight = 42;

inline constexpr const char* kBackgroundName = "Background.png";
inline constexpr FilmStrip kGainDial{"GainDialsFilmstrip.png", {86, 90}, 128};
inline constexpr FilmStrip kBypassButton{"BypassButton.png", {107, 49}, 2};
inline constexpr FilmStrip kLimiterButton{"LimiterButton.png", {107, 49}, 2};
inline constexpr FilmStrip kLeftMeterLeds{"VU_Left.png", {27, 147}, 1};
inline constexpr FilmStrip kRightMeterLeds{"VU_Right.png", {27, 147}, 1};
inline constexpr FilmStrip kLimiterMeterLeds{"VU_Limiter_GR.png", {10, 46}, 1};
inline constexpr FilmStrip kGearButton{"Zahnrad.png", {41, 42}, 2};
inline constexpr FilmStrip kPreviousArrow{"ArrowLeftBig.png", {12, 13}, 2};
inline constexpr FilmStrip kNextArrow{"ArrowRightBig.png", {12, 13}, 2};
inline constexpr FilmStrip kMenuArrow{"ArrowDownBig.png", {12, 13}, 2};
inline constexpr FilmStrip kUpdateButton{"ButtonUpdateCheck.png", {90, 49}, 2};
inline constexpr FilmStrip kSupportButton{"ButtonSupport.png", {90, 49}, 2};
inline constexpr FilmStrip kSysPage{"Syspage.png", {700, kWindow.height - kTopBarHeight - kBottomBarHeight}, 1};

/// The meter, gain knob and gain value on one side of the window.
struct GainStage {
    const char* caption;
    Rect meter;
    Rect knob;
    Rect value;
};

inline constexpr GainStage kInputStage{
    "Input", {31, 78, 86, 225}, rectAt({14, 233}, kGainDial.frame), {31, 272, 83, 285}};
inline constexpr GainStage kOutputStage{
    "Output", {614, 78, 669, 225}, rectAt({598, 233}, kGainDial.frame), {614, 272, 666, 285}};

/// How a vertical meter divides its height; the start is the edge from which it grows.
struct MeterSegments {
    int pitch;
    int startInset;
    int endInset;
};

inline constexpr MeterSegments kLevelSegments{5, 5, 2};
inline constexpr MeterSegments kLimiterSegments{1, 11, 10};
inline constexpr Rect kLimiterMeterRect{424, 0, 434, 46};

// The two buttons overlap; only their faces are opaque and take clicks.
inline constexpr Rect kBypassRect{291, 0, 398, 49};
inline constexpr Rect kBypassFace{313, 11, 376, 36};
inline constexpr Rect kLimiterRect{347, 0, 454, 49};
inline constexpr Rect kLimiterFace{378, 11, 422, 36};

inline constexpr Rect kPresetNameRect{63, 13, 258, 34};
inline constexpr Rect kPresetBrowserRect{63, 13, 298, 34};
inline constexpr Rect kReadoutRect = rectAt({179, kWindow.height - 32}, {299, 21});
inline constexpr Rect kGearRect = rectAt({659, kWindow.height - kBottomBarHeight}, kGearButton.frame);
inline constexpr Rect kSysPageRect = rectAt({0, kTopBarHeight}, kSysPage.frame);

// In the coordinates of the system page.
inline constexpr Rect kUpdateButtonRect = rectAt({165, -3}, kUpdateButton.frame);
inline constexpr Rect kSupportButtonRect = rectAt({229, -3}, kSupportButton.frame);
inline constexpr Rect kPresetFolderRect{175, 44, 525, 94};
inline constexpr Rect kLimiterViewRect{175, 95, 525, 145};
inline constexpr Rect kCreditsRect{174, 217, 527, 291};

}  // namespace Layout
