#pragma once

#include "painter/Picture.h"

/// LEDs. The unlit ones belong to the background and the lit ones are added onto them, so one function paints both.
namespace Painter {

enum class Light { Off, On };

void paintLedRow(Picture& picture, Layout::Point origin, const Layout::LedRow& row, Light light);

/// One channel of an input or output meter.
void paintLevelColumn(Picture& picture, Layout::Point origin, Light light);

/// The height, from the meter's top, of the segment that a level lights last.
double levelMarkHeight(double decibels);

void paintLimiterColumn(Picture& picture, Layout::Point origin, Light light);
void paintClipLamp(Picture& picture, Layout::Point origin, Light light);

}  // namespace Painter
