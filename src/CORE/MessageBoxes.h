#pragma once

#include "CORE/Format.h"

// All boxes are modal and block the calling thread. Texts are UTF-8.

/// An `HWND`; null for no owner.
using WindowHandle = void*;

enum class MessageKind { kError = 0, kOkCancel = 1, kYesNo = 2 };

/// Flags of `messageBoxWithButtons`; without one the box has no icon.
enum MessageFlag : unsigned { kMessageStop = 0x10000, kMessageWarning = 0x20000, kMessageNotice = 0x40000 };

/// Results of `messageBoxWithButtons`.
enum MessageButton : int { kFirstButton = 1, kSecondButton = 0, kThirdButton = 2 };

/// [gui] Shows up to 255 bytes. True for OK or Yes, and always for `kError`.
bool showMessageBox(WindowHandle owner, MessageKind kind, const char* caption, const char* format, ...)
    CORE_PRINTF(4, 5);
/// [gui] Shows up to 1023 bytes.
void showErrorBox(const char* caption, const char* format, ...) CORE_PRINTF(2, 3);
/// [gui] Shows up to 255 bytes. True for OK.
bool showOkCancelBox(const char* caption, const char* format, ...) CORE_PRINTF(2, 3);

/// [gui] A topmost box with up to three buttons, labelled as in "Save|Discard|Cancel". Returns a `MessageButton`;
/// a box that can't be shown counts as the second button.
int messageBoxWithButtons(unsigned flags, const char* labels, const char* caption, const char* format, ...)
    CORE_PRINTF(4, 5);
/// [gui] The same as `messageBoxWithButtons`.
int showButtonMessageBox(unsigned flags, const char* labels, const char* caption, const char* format, ...)
    CORE_PRINTF(4, 5);

/// [gui] Asks whether the file may be deleted.
bool confirmDelete(const char* path, bool showPath, WindowHandle owner = nullptr);
/// [gui] Asks whether the file may be overwritten; true without asking when there is none.
bool confirmOverwrite(const char* path, bool showPath, WindowHandle owner = nullptr);
