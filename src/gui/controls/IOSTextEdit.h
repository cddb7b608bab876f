#pragma once

#include "gui/Input.h"
#include "gui/KeyCode.h"

#include <string>

namespace Moxel {

/// [gui] The platform's single-line editor, open for as long as this object lives.
class IOSTextEdit {
public:
    virtual ~IOSTextEdit() = default;

    virtual std::string getText() const = 0;
    virtual bool setText(const char* text) = 0;
    /// For keys that reach the frame instead of the editor. The editor may be deleted before they return.
    virtual int onKeyDown(const KeyCode&) { return kKeyUsed; }
    virtual int onKeyUp(const KeyCode&) { return kKeyUsed; }
};

}  // namespace Moxel
