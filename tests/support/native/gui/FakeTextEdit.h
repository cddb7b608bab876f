#pragma once

#include "gui/controls/IOSTextEdit.h"
#include "gui/controls/ITextEditCallback.h"

namespace Moxel {

/// Stands in for the platform's text editor. After a double click on a field: `FakeTextEdit::current()->enter("12")`.
class FakeTextEdit : public IOSTextEdit {
public:
    explicit FakeTextEdit(ITextEditCallback* field) : callback(*field), text(field->getText()) { open = this; }
    ~FakeTextEdit() override {
        if (open == this)
            open = nullptr;
    }

    /// The editor that was opened last; null once it has closed.
    static FakeTextEdit* current() { return open; }

    /// Replaces the text and presses Enter, which deletes the editor.
    void enter(const char* typed) {
        setText(typed);
        callback.platformLooseFocus(true);
    }
    /// As when another window takes the keyboard, which deletes the editor.
    void loseFocus() { callback.platformLooseFocus(false); }

    std::string getText() const override { return text; }
    bool setText(const char* typed) override {
        text = typed;
        return true;
    }
    int onKeyDown(const KeyCode&) override { return kKeyNotUsed; }
    int onKeyUp(const KeyCode&) override { return kKeyNotUsed; }

    ITextEditCallback& callback;

private:
    static inline thread_local FakeTextEdit* open = nullptr;

    std::string text;
};

}  // namespace Moxel
