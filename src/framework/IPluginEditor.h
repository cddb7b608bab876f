#pragma once

#include "framework/KeyCode.h"

/// In window pixels.
struct EditorSize {
    double width = 0.0;
    double height = 0.0;
};

/// A plug-in's editor object, as the framework and the host wrappers see it. It lives as long as the plug-in;
/// its window comes and goes.
class IPluginEditor {
public:
    virtual ~IPluginEditor() = default;

    /// [gui] Known before the window opens.
    virtual EditorSize getSize() const = 0;

    /// [gui] Creates the window as a child of the given one.
    virtual bool open(void* parentWindow) = 0;

    /// [gui] Harmless when nothing is open.
    virtual void close() = 0;

    /// [any] The audio thread asks after every block.
    virtual bool isOpen() const = 0;

    /// [gui] The editor's own window; null while closed.
    virtual void* getWindowHandle() const = 0;

    /// [gui] Redraws what has changed.
    virtual void idle() = 0;

    /// [gui] These answer whether the event was used; false while closed.
    virtual bool onKeyDown(const KeyCode& key) = 0;
    virtual bool onKeyUp(const KeyCode& key) = 0;
    virtual bool onWheel(float distance) = 0;

    /// [audio] After every block for which `isOpen` was true; the window may be closing meanwhile.
    virtual void onAudioProcessed(int /*frames*/, float /*sampleRate*/) {}

    /// [any] Likewise only after `isOpen` was true.
    virtual void setBypassDisplay(bool /*bypassed*/) {}
};
