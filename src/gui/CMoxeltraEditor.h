#pragma once

#include "CORE/CriticalSection.h"
#include "framework/IPluginEditor.h"
#include "gui/CRect.h"
#include "gui/KeyCode.h"
#include "gui/OleScope.h"
#include "gui/SharedPointer.h"

#include <atomic>

class NerraOS;
class ParameterProperty;

namespace Moxel {

class CBitmap;
class CFrame;

/// The base of a plug-in's editor: it makes and destroys the frame, keeps it ticking, and passes the controls' edits on
/// to the plug-in. It lives as long as the plug-in and is opened and closed any number of times. [gui] unless tagged.
class CMoxeltraEditor : public IPluginEditor {
public:
    /// Without a plug-in, edits go nowhere.
    explicit CMoxeltraEditor(NerraOS* plugin);
    /// A derived editor whose views refer to its members closes itself in its own destructor.
    ~CMoxeltraEditor() override;

    bool open(void* parentWindow) override;
    void close() override;
    /// [any]
    bool isOpen() const override { return opened.load(std::memory_order_acquire); }
    /// Skipped while another thread is closing the editor.
    void idle() override;
    /// Redraws a rectangle, or with null everything, into the frame's bitmap.
    virtual void draw(const CRect* updateRect);

    EditorSize getSize() const override;
    void* getWindowHandle() const override;
    /// The size of the window; the rectangle lives as long as the editor.
    virtual bool getRect(CRect** out);
    /// False while closed; the size is kept for the next `open` all the same.
    virtual bool setSize(int width, int height);
    virtual void setBackground(CBitmap* bitmap);

    bool onKeyDown(const KeyCode& key) override;
    bool onKeyUp(const KeyCode& key) override;
    bool onWheel(float distance) override;

    virtual bool beginEdit(ParameterProperty* parameter);
    virtual bool performEdit(ParameterProperty* parameter);
    virtual bool endEdit(ParameterProperty* parameter);

    /// Null while closed.
    CFrame* getFrame() const { return frame; }
    NerraOS* getPlugin() const { return plugin; }

    /// These convert in place and return a copy.
    CPoint windowToFrame(CPoint& point) const;
    CPoint frameToWindow(CPoint& point) const;
    CRect windowToFrameRect(CRect& rect) const;
    CRect frameToWindowRect(CRect& rect) const;

protected:
    /// The editor takes over the new frame's reference.
    virtual CFrame* createFrame(const CRect& rect, void* parentWindow);
    virtual void frameCreated(CFrame*) {}
    /// At the end of every idle tick, after the redraw.
    virtual void editorIdle() {}

    double scale = 1.0;  ///< window size = frame size × scale

private:
    NerraOS* plugin;
    CRect editorRect;
    CRect scaledRect;
    SharedPointer<CFrame> frame;
    std::atomic<bool> opened{false};
    Core::CriticalSection lock;
    OleScope ole;
};

}  // namespace Moxel
