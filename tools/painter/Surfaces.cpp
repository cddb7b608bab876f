/*
 * Builds panels, hollows, captions and buttons by laying shaded and translucent shapes over each
 * other. The order of the calls makes the look: what shows around the edge comes first, then the
 * face, then the rim. Captions and button texts pass through capitals, so callers may use either
 * case.
 */
#include "painter/Surfaces.h"

#include <algorithm>

namespace Painter {

void paintPlate(Picture& picture, Layout::Rect rect) {
    constexpr double kRadius = 6;
    // One pixel larger on each side, so a dark edge stays visible around the plate.
    picture.box(rect.inset(-1), kRadius + 1, kBlack.withAlpha(130));
    picture.box(rect, kRadius, {kPanelTop, kPanelBottom});
    picture.outline(rect, kRadius, {kWhite.withAlpha(26), kWhite.withAlpha(5)});
}

void paintWell(Picture& picture, Layout::Rect rect, double radius) {
    // Shifted down a row, it shows only as a light lip under the hollow that covers the rest.
    picture.box(rect.movedBy(0, 1), radius, kWhite.withAlpha(24));
    picture.box(rect, radius, {kWell, kWell.towards(kGrey, 0.035)});
    picture.outline(rect, radius, {kBlack.withAlpha(210), kBlack.withAlpha(90)});
}

void paintCaption(Picture& picture, std::string_view text, Layout::Rect beside, Layout::Side side,
                  const Lettering& style) {
    constexpr double kGap = 4;
    const double lineHeight = style.size + 1;
    const double extraHeight = lineHeight * double(std::ranges::count(text, '\n'));
    // Picture::text centres on the capitals, so half their height, 0.36 of the size, is added to
    // the gap.
    const double clearance = kGap + style.size * 0.36;

    // Moves the first line up so that the whole block is centred: two lines of size 10 start 5.5
    // higher.
    Spot at = centreOf(beside).movedBy(0, -extraHeight / 2);
    TextAlignX align = TextAlignX::Center;
    switch (side) {
    case Layout::Side::Below:
        at.y = beside.bottom + clearance;
        break;
    case Layout::Side::Above:
        // Goes up by the further lines too, so that the last line is the one next to the
        // rectangle.
        at.y = beside.top - clearance - extraHeight;
        break;
    case Layout::Side::Left:
        at.x = beside.left - kGap;
        align = TextAlignX::Right;
        break;
    case Layout::Side::Right:
        at.x = beside.right + kGap;
        align = TextAlignX::Left;
        break;
    }

    Lettering shadow = style;
    shadow.color = kBlack.withAlpha(120);
    for (std::size_t start = 0; start < text.size(); at.y += lineHeight) {
        // Without another line break, find answers npos and the minimum turns that into the end of
        // the text. Start then passes the end and the loop stops, so empty text draws nothing.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = capitals(text.substr(start, end - start));
        picture.text(line, at.movedBy(0, 1), align, shadow);
        picture.text(line, at, align, style);
        start = end + 1;
    }
}

// A null light means unlit. A lit face gets dark letters and a stronger rim, an unlit one pale
// letters.
void paintButton(Picture& picture, Layout::Rect face, std::string_view text, const Color* light, int letterSize) {
    constexpr double kRadius = 3;
    const Paint unlit{{70, 74, 94}, {46, 49, 64}};
    picture.box(face, kRadius + 1, kWell);
    picture.box(face.inset(1), kRadius,
                light ? Paint{light->towards(kWhite, 0.2), light->towards(kBlack, 0.16)} : unlit);
    picture.outline(face.inset(1), kRadius, {kWhite.withAlpha(light ? 110 : 44), kWhite.withAlpha(0)});
    picture.text(capitals(text), centreOf(face), TextAlignX::Center,
                 {letterSize, light ? kChassis : kGrey.towards(kWhite, 0.45), 0.6});
}

// Changes only a to z, whatever the locale; digits, signs and other bytes stay as they are.
std::string capitals(std::string_view text) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= 'a' && letter <= 'z')
            letter = char(letter - 'a' + 'A');
    return result;
}

}  // namespace Painter
