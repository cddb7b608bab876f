#pragma once

#include "painter/Picture.h"

/// The materials and letterings that the whole family is made of.
namespace Painter {

inline constexpr Lettering kCaption{10, kGrey, 0.6};
inline constexpr Lettering kSmallCaption{8, kGrey, 0.6};
inline constexpr Lettering kScaleMark{9, kGrey.withAlpha(200), 0, false};

/// A raised panel on the chassis.
void paintPlate(Picture& picture, Layout::Rect rect);

/// A dark hollow, for values and lights.
void paintWell(Picture& picture, Layout::Rect rect, double radius = 3);

/// Capitals that stand on one side of a rectangle, in one or more lines.
void paintCaption(Picture& picture, std::string_view text, Layout::Rect beside, Layout::Side side,
                  const Lettering& style = kCaption);

/// A lettered push button; a lit one has the colour of its light.
void paintButton(Picture& picture, Layout::Rect face, std::string_view text, const Color* light = nullptr,
                 int letterSize = 9);

std::string capitals(std::string_view text);

}  // namespace Painter
