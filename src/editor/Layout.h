#pragma once

#include <span>

/// The rows of an editor's layout table. The editor builds its controls from the table and the painter paints the
/// background from the same rows, so a caption cannot drift from its knob. Coordinates are pixels of the window.
namespace Layout {

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Rect inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    constexpr Rect movedBy(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
};

constexpr Rect rectAt(Point origin, Size size) {
    return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
}

/// A bitmap of frames that are stacked vertically, minimum or off on top.
struct FilmStrip {
    const char* name;
    Size frame;
    int frameCount;
};

inline constexpr FilmStrip kNormalDial{"NormalDial.png", {42, 42}, 65};
inline constexpr FilmStrip kBigDial{"BigDial.png", {140, 140}, 128};
inline constexpr FilmStrip kMiniDial{"MiniDial.png", {15, 15}, 65};
inline constexpr FilmStrip kOnOffButton{"OnOff_Button.png", {32, 29}, 2};
inline constexpr FilmStrip kSliderHandle{"Slider.png", {30, 35}, 1};
inline constexpr FilmStrip kSoloButton{"Solo.png", {27, 20}, 2};
inline constexpr FilmStrip kMuteButton{"Mute.png", {27, 20}, 2};
inline constexpr FilmStrip kClipLamp{"ClipOn.png", {12, 12}, 1};

inline constexpr Size kFieldSize{60, 14};
/// For a menu whose longest entry would touch the edges of a field.
inline constexpr Size kWideFieldSize{70, 14};
inline constexpr int kSwitchLampInset = 8;

/// The bitmap of a horizontal row of LEDs, all lit. The unlit row is part of the background.
struct LedRow {
    const char* name;
    Size size;
    int pitch;
    int leftMargin;
    int rightMargin;

    constexpr int segmentCount() const { return (size.width - leftMargin - rightMargin) / pitch; }
};

inline constexpr LedRow kSliderLeds{"LEDSlider.png", {297, 18}, 4, 3, 3};
inline constexpr LedRow kReductionLeds{"GR.png", {135, 14}, 4, 5, 7};
inline constexpr LedRow kThresholdLeds{"Treshold.png", {183, 10}, 4, 6, 6};

enum class Kind {
    // Controls: built by the editor, with their wells and captions painted behind them.
    Knob,
    BigKnob,
    MiniKnob,
    Field,
    Menu,
    Switch,
    RangeSlider,
    // Scenery: only painted. An editor puts views of its own on top.
    Display,
    LedTrack,
    Lamp,
    Button,
    Group,
    Rule,
    Scale,
    Label,
};

/// Where a caption stands, seen from its control.
enum class Side { Below, Above, Left, Right };

enum Option : unsigned {
    kSnapToCentre = 1 << 0,   ///< knobs
    kBeatTimeField = 1 << 1,  ///< knobs: the value field offers note lengths
    kWholeNumbers = 1 << 2,   ///< fields: no decimals
    kMomentary = 1 << 3,      ///< switches: on only while pressed
    kLampOnly = 1 << 4,       ///< switches: only the lamp takes clicks
    kQuickFade = 1 << 5,      ///< switches: fade speed 2 instead of 1
};

using Texts = std::span<const char* const>;

/// One row of a layout table; made by the functions below.
struct Item {
    Kind kind;
    Rect rect;
    const char* caption = "";  ///< '\n' starts a new line
    Side side = Side::Below;
    int parameter = -1;        ///< as CInsertFX::getParameter takes it
    int highParameter = -1;    ///< range sliders
    Rect field{};              ///< the value field of a knob, the LED track of a range slider
    Texts texts{};             ///< menu entries, scale marks
    int entriesPerColumn = 0;  ///< menus; 0 leaves the toolkit's default
    unsigned options = 0;
    const LedRow* leds = nullptr;

    constexpr bool has(Option option) const { return (options & option) != 0; }

    constexpr Item with(unsigned more) const {
        Item item = *this;
        item.options |= more;
        return item;
    }

    constexpr Item captioned(Side where) const {
        Item item = *this;
        item.side = where;
        return item;
    }

    /// Range sliders: the range of the handles' centres.
    constexpr Rect travel() const { return {field.left + 7, field.top + 4, field.right - 2, field.top + 39}; }
};

constexpr Item knob(int parameter, const char* caption, Point at, Point field) {
    return {.kind = Kind::Knob,
            .rect = rectAt(at, kNormalDial.frame),
            .caption = caption,
            .parameter = parameter,
            .field = rectAt(field, kFieldSize)};
}

/// The caption is on the knob's face and the value field at its foot.
constexpr Item bigKnob(int parameter, const char* caption, Point at) {
    return {.kind = Kind::BigKnob,
            .rect = rectAt(at, kBigDial.frame),
            .caption = caption,
            .parameter = parameter,
            .field = rectAt({at.x + 40, at.y + 125}, kFieldSize)};
}

constexpr Item miniKnob(int parameter, const char* caption, Point at) {
    return {.kind = Kind::MiniKnob, .rect = rectAt(at, kMiniDial.frame), .caption = caption, .parameter = parameter};
}

/// A value field without a knob; it is dragged or typed into.
constexpr Item field(int parameter, const char* caption, Point at) {
    return {.kind = Kind::Field,
            .rect = rectAt(at, kFieldSize),
            .caption = caption,
            .side = Side::Above,
            .parameter = parameter};
}

/// Entry i stands for the parameter value i.
constexpr Item menu(int parameter, const char* caption, Rect rect, Texts entries, int entriesPerColumn = 0) {
    return {.kind = Kind::Menu,
            .rect = rect,
            .caption = caption,
            .side = Side::Above,
            .parameter = parameter,
            .texts = entries,
            .entriesPerColumn = entriesPerColumn};
}

constexpr Item onOff(int parameter, const char* caption, Point at) {
    return {.kind = Kind::Switch, .rect = rectAt(at, kOnOffButton.frame), .caption = caption, .parameter = parameter};
}

/// Two handles over a row of kSliderLeds that starts at `track`.
constexpr Item rangeSlider(int low, int high, const char* caption, Rect rect, Point track) {
    return {.kind = Kind::RangeSlider,
            .rect = rect,
            .caption = caption,
            .side = Side::Above,
            .parameter = low,
            .highParameter = high,
            .field = rectAt(track, kSliderLeds.size),
            .leds = &kSliderLeds};
}

/// A dark well for a view that draws a curve or a waveform.
constexpr Item display(const char* caption, Rect rect) {
    return {.kind = Kind::Display, .rect = rect, .caption = caption, .side = Side::Above};
}

constexpr Item ledTrack(const char* caption, Point at, const LedRow& leds) {
    return {
        .kind = Kind::LedTrack, .rect = rectAt(at, leds.size), .caption = caption, .side = Side::Above, .leds = &leds};
}

/// The unlit socket of kClipLamp.
constexpr Item lamp(const char* caption, Point at) {
    return {.kind = Kind::Lamp, .rect = rectAt(at, kClipLamp.frame), .caption = caption, .side = Side::Above};
}

/// The face of a push button whose view is invisible at rest.
constexpr Item button(const char* caption, Rect rect) {
    return {.kind = Kind::Button, .rect = rect, .caption = caption};
}

/// A recessed plate under controls that belong together.
constexpr Item group(Rect rect) {
    return {.kind = Kind::Group, .rect = rect};
}

/// A thin line that ties two things together.
constexpr Item rule(Point from, Point to) {
    return {.kind = Kind::Rule, .rect = {from.x, from.y, to.x, to.y}};
}

/// Marks spread evenly from `from` to x = `toX`, each centred on its place.
constexpr Item scale(Point from, int toX, Texts marks) {
    return {.kind = Kind::Scale, .rect = {from.x, from.y, toX, from.y}, .texts = marks};
}

/// A caption on its own, standing on the given side of a point.
constexpr Item label(const char* caption, Side side, Point at) {
    return {.kind = Kind::Label, .rect = rectAt(at, {}), .caption = caption, .side = side};
}

/// Each group of effects has its accent colour.
enum class Family { Distortion, Dynamics, Equalizer, Modulation, Reverb };

/// What the painter needs to know of a plug-in, beside its name.
struct Panel {
    Family family;
    const char* description;  ///< a few words that say what kind of effect this is
    std::span<const Item> items;
};

}  // namespace Layout

/// Defined by each deliverable.
Layout::Panel getPanel();
