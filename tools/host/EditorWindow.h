#pragma once

#include "host/Image.h"

#include <functional>
#include <string_view>

namespace Host {

enum class Button { Left, Right, Middle };

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// Windows' codes of the keys that type no character.
enum class Key { Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Left = 37, Up, Right, Down, Delete = 46 };

/// A top-level window that holds a plug-in's editor, with a user's eyes and hands. Points are the editor's pixels.
/// Input goes through the same window messages as real input, and has been handled when the call returns; the
/// editor shows the result after its next tick. The mouse pointer moves too, so only one program should do this at
/// a time. Every operation belongs to the thread that made the window.
class EditorWindow {
public:
    /// `idle` is called now and then while messages are pumped.
    EditorWindow(const std::string& title, std::function<void()> idle);
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    /// The HWND.
    void* handle() const { return window; }
    Size size() const { return client; }
    void show(Size editorSize);

    /// Handles messages and timers for so long.
    void pump(int milliseconds);
    /// Pumps for long enough that the editor has drawn what changed.
    void settle();
    /// Pumps until the condition holds; false when it has not after the time-out.
    bool pumpUntil(const std::function<bool()>& condition, int timeoutMilliseconds = 5000);
    /// Pumps until the editor's first picture is on the screen; false when it is not after the time-out.
    bool pumpUntilDrawn(int timeoutMilliseconds = 5000);
    /// Whether the user has asked to close the window.
    bool closeRequested() const;
    /// Settles, then reads the window back.
    Image screenshot();

    void move(Point to, Modifiers modifiers = {});
    void press(Point at, Button button = Button::Left, Modifiers modifiers = {});
    void release(Point at, Button button = Button::Left, Modifiers modifiers = {});
    void click(Point at, Button button = Button::Left, Modifiers modifiers = {});
    void doubleClick(Point at);
    void drag(Point from, Point to, Modifiers modifiers = {});
    /// Positive is away from the user.
    void wheel(Point at, int notches, Modifiers modifiers = {});
    /// Clicks where a pop-up menu opens and picks the entry with this text. False, with the menu dismissed, when
    /// there is no such entry or no menu.
    bool chooseFromMenu(Point at, std::string_view entry, Button button = Button::Left);

    // These two go to the window that has the keyboard focus, such as an open text field.
    void pressKey(Key key);
    void type(std::string_view text);

private:
    /// Reads the window back as it is.
    Image capture();
    void sendMouse(unsigned message, Point at, Modifiers modifiers);
    void* placeMouse(Point at, Modifiers modifiers);

    void* window;
    std::function<void()> idle;
    Size client;
    unsigned heldButtons = 0;
};

}  // namespace Host
