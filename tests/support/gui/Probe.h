/*
 * Records what a view is told and lets a test steer its answers. Each Probe keeps a reference to
 * an EventLog, so the log must outlive the probes that write to it; several probes can share one,
 * and their events then stand in a single order, told apart by name. The handlers that log go
 * through note, which puts the name in front. Drawing is counted instead of logged, and a modifier
 * click leaves no trace. The PrintTo overloads give GoogleTest readable colors and rectangles for
 * its failure messages.
 */
#pragma once

#include "gui/CDrawContext.h"
#include "gui/CView.h"

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

namespace Moxel {

// The unary plus promotes each channel to int, so that a byte-sized channel prints as a number and
// not as a character.
inline void PrintTo(const CColor& c, std::ostream* out) {
    *out << "rgba(" << +c.red << ", " << +c.green << ", " << +c.blue << ", " << +c.alpha << ")";
}

inline void PrintTo(const CRect& r, std::ostream* out) {
    *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

/// What the probes of a test were told, in order.
class EventLog {
public:
    void add(const std::string& event) { text += (text.empty() ? "" : "; ") + event; }
    /// The events since the last call.
    std::string take() { return std::exchange(text, {}); }

private:
    std::string text;
};

/// A view that logs its input and paints far beyond its rectangle, so that only the clip holds it.
class Probe : public CView {
public:
    Probe(const CRect& rect, EventLog& log, std::string name, CColor color = kRedColor)
        : CView(rect), color(color), log(log), name(std::move(name)) {}

    void draw(CDrawContext* context) override {
        ++drawCount;
        context->setFillColor(color);
        context->drawRect({-500, -500, 500, 500}, kDrawFilled);
        // Cleared before the hook runs, so that a whenDrawn that marks the view dirty again isn't
        // undone.
        setDirty(false);
        whenDrawn();
    }
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override {
        note("down", where, buttons);
        // The hook runs before pressAnswer is read, so it can still change the answer to this very
        // press.
        whenPressed();
        return pressAnswer;
    }
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override {
        return note("up", where, buttons);
    }
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override {
        return note("move", where, buttons);
    }
    CMouseEventResult onMouseEntered(const CPoint&, CButtonState) override { return note("enter"); }
    CMouseEventResult onMouseExited(const CPoint&, CButtonState) override { return note("exit"); }
    bool onModifierClick(CButtonState) override { return takesModifierClicks; }
    using CView::onWheel;
    bool onWheel(const CPoint& where, float distance, CButtonState) override {
        // The cast drops the fraction: a distance of -1.5 is logged as "wheel -1", and 0.5 as
        // "wheel 0".
        return note("wheel " + std::to_string(static_cast<int>(distance)), where, 0);
    }
    int onKeyDown(const KeyCode& key) override {
        if (key.virtualKey != usedKey)
            return kKeyNotUsed;
        note("key");
        return kKeyUsed;
    }
    void onFocusLost() override { note("blur"); }
    bool onDrop(CDragContainer*, const CPoint& where) override { return note("drop", where, 0); }
    void onDragEnter(CDragContainer*, const CPoint&) override { note("dragEnter"); }
    void onDragMove(CDragContainer*, const CPoint&) override { note("dragMove"); }
    void onDragLeave(CDragContainer*, const CPoint&) override { note("dragLeave"); }

    CColor color;
    int drawCount = 0;
    CMouseEventResult pressAnswer = kMouseHandled;
    bool takesModifierClicks = false;
    int usedKey = -1;
    std::function<void()> whenDrawn = [] {};
    std::function<void()> whenPressed = [] {};

private:
    CMouseEventResult note(const std::string& event) {
        log.add(name + " " + event);
        return kMouseHandled;
    }
    CMouseEventResult note(const std::string& event, const CPoint& where, CButtonState buttons) {
        std::ostringstream text;
        text << event << " " << where.x << "," << where.y;
        // Buttons appear only when some are set: at 5,7 the text is "down 5,7" without buttons and
        // "down 5,7 0x2" with the value 2.
        if (buttons)
            text << " 0x" << std::hex << buttons;
        return note(text.str());
    }

    EventLog& log;
    std::string name;
};

}  // namespace Moxel
