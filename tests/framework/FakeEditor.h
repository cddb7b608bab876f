/*
 * Stands in for a plugin's editor in tests and records what it is told. The flags are atomic
 * because one thread may open and close it while another processes audio; framesHeard is a plain
 * int, to be read only when no audio runs.
 */
#pragma once

#include "framework/IPluginEditor.h"

#include <atomic>
#include <functional>

/// An editor object without a window.
struct FakeEditor : IPluginEditor {
    EditorSize getSize() const override { return {}; }
    bool open(void*) override { return opened = true; }
    void close() override { opened = false; }
    bool isOpen() const override { return opened; }
    void* getWindowHandle() const override { return nullptr; }
    // Throws std::bad_function_call unless onIdle has been set.
    void idle() override { onIdle(); }
    bool onKeyDown(const KeyCode&) override { return false; }
    bool onKeyUp(const KeyCode&) override { return false; }
    bool onWheel(float) override { return false; }
    void onAudioProcessed(int frames, float) override { framesHeard += frames; }
    void setBypassDisplay(bool bypassed) override { showsBypass = bypassed; }

    std::function<void()> onIdle;
    std::atomic<bool> opened{false};
    std::atomic<bool> showsBypass{false};
    int framesHeard = 0;
};
