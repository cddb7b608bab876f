#pragma once

#include "gui/CPoint.h"
#include "gui/DrawTypes.h"

class AggCanvas;

namespace Moxel {

/// [gui] Builds a path on a canvas from points in a draw context's coordinates. The canvas's path is empty before and
/// after it.
class CanvasPathAdaptor {
public:
    CanvasPathAdaptor(AggCanvas& canvas, const CPoint& offset);
    ~CanvasPathAdaptor();
    CanvasPathAdaptor(const CanvasPathAdaptor&) = delete;
    CanvasPathAdaptor& operator=(const CanvasPathAdaptor&) = delete;

    void moveTo(const CPoint& point);
    /// The first point of a path starts it.
    void lineTo(const CPoint& point);
    void closePath();
    /// In the canvas's colours as they are.
    void draw(CDrawStyle style);

    /// Whether points move to the centres of their pixels.
    bool snap = false;

private:
    CPoint place(const CPoint& point) const;

    AggCanvas& canvas;
    CPoint offset;
    bool started = false;
};

}  // namespace Moxel
