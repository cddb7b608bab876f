#include "CORE/Platform.h"
#include "CORE/TextConversion.h"

#include <utility>

#include <windows.h>

namespace Core::Platform {

static_assert(kButtonsOkCancel == MB_OKCANCEL && kButtonsYesNo == MB_YESNO && kButtonsYesNoCancel == MB_YESNOCANCEL);
static_assert(kIconStop == MB_ICONHAND && kIconQuestion == MB_ICONQUESTION && kIconExclamation == MB_ICONEXCLAMATION);
static_assert(kInFrontOfAll == (MB_SYSTEMMODAL | MB_SETFOREGROUND | MB_TOPMOST));
static_assert(kAnswerOk == IDOK && kAnswerCancel == IDCANCEL && kAnswerYes == IDYES && kAnswerNo == IDNO);

namespace {

/// The labels of the box that this thread is about to show.
thread_local const ButtonLabels* pendingLabels = nullptr;

void relabel(HWND box, int button, const std::string& label) {
    if (!label.empty() && GetDlgItem(box, button))
        SetDlgItemTextW(box, button, toWide(label).c_str());
}

LRESULT CALLBACK relabelButtonsHook(int code, WPARAM window, LPARAM detail) {
    const auto box = reinterpret_cast<HWND>(window);
    // Once only: the host's dialogs may be activated while the box is open, and after it.
    if (code == HCBT_ACTIVATE && pendingLabels) {
        const auto& [first, second, third] = *std::exchange(pendingLabels, nullptr);
        relabel(box, IDOK, first);
        relabel(box, IDYES, first);
        relabel(box, IDNO, second);
        // The only button of a box may carry the id of Cancel, so that Escape closes it.
        relabel(box, IDCANCEL, second.empty() ? first : third);
    }
    CallNextHookEx(nullptr, code, window, detail);
    return 0;
}

}  // namespace

int showBox(WindowHandle owner, const std::string& caption, const std::string& text, unsigned style,
            const ButtonLabels& labels) {
    const std::wstring wideText = toWide(text), wideCaption = toWide(caption);
    HHOOK hook = nullptr;
    if (!labels[0].empty()) {
        pendingLabels = &labels;
        hook = SetWindowsHookExW(WH_CBT, relabelButtonsHook, nullptr, GetCurrentThreadId());
    }
    const int answer = MessageBoxW(static_cast<HWND>(owner), wideText.c_str(), wideCaption.c_str(), style);
    if (hook)
        UnhookWindowsHookEx(hook);
    pendingLabels = nullptr;
    return answer;
}

WindowHandle activeWindow() {
    return GetActiveWindow();
}

}  // namespace Core::Platform
