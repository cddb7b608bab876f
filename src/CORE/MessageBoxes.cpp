#include "CORE/MessageBoxes.h"

#include "CORE/Files.h"
#include "CORE/Paths.h"
#include "CORE/Platform.h"
#include "CORE/Strings.h"
#include "CORE/TextConversion.h"

using namespace Core::Platform;

namespace {

constexpr std::size_t kShortTextBytes = 255;
constexpr std::size_t kErrorTextBytes = 1023;
constexpr std::size_t kLongTextBytes = 16383;
constexpr std::size_t kLabelListBytes = 255;
constexpr std::size_t kLongTextUnits = 4095;
constexpr std::size_t kCaptionUnits = 255;
constexpr std::size_t kLabelUnits = 63;

/// At most so many UTF-16 units of the text, cut between two characters.
std::string firstUnits(const std::string& text, std::size_t count) {
    std::wstring units(count + 1, L'\0');
    utf8ToWideBounded(text.c_str(), units);
    return Core::toUtf8(units.c_str());
}

bool ask(WindowHandle owner, MessageKind kind, const char* caption, const std::string& text, std::size_t maxBytes) {
    const auto show = [&](unsigned style) {
        return showBox(owner, firstUnits(caption, kCaptionUnits), text.substr(0, maxBytes), style);
    };
    if (kind == MessageKind::kOkCancel)
        return show(kButtonsOkCancel | kIconExclamation) == kAnswerOk;
    if (kind == MessageKind::kYesNo)
        return show(kButtonsYesNo | kIconQuestion) == kAnswerYes;
    show(kButtonsOk | kIconStop);
    return true;
}

int askWithButtons(unsigned flags, std::string_view labelList, const char* caption, const std::string& text) {
    const auto pieces = Core::split(labelList.substr(0, kLabelListBytes), "|");
    ButtonLabels labels;
    for (std::size_t i = 0; i < std::min(pieces.size(), labels.size()); ++i)
        labels[i] = firstUnits(std::string(pieces[i]), kLabelUnits);

    unsigned style = kInFrontOfAll;
    style |= pieces.size() > 2 ? kButtonsYesNoCancel : pieces.size() == 2 ? kButtonsYesNo : kButtonsOk;
    if (flags & (kMessageWarning | kMessageNotice))
        style |= kIconExclamation;
    else if (flags & kMessageStop)
        style |= kIconStop;

    const int answer = showBox(activeWindow(), firstUnits(caption, kCaptionUnits),
                               firstUnits(text.substr(0, kLongTextBytes), kLongTextUnits), style, labels);
    if (answer == kAnswerYes || answer == kAnswerOk)
        return kFirstButton;
    return answer == kAnswerCancel ? kThirdButton : kSecondButton;
}

}  // namespace

bool showMessageBox(WindowHandle owner, MessageKind kind, const char* caption, const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(text, format, format);
    return ask(owner, kind, caption, text, kShortTextBytes);
}

void showErrorBox(const char* caption, const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(text, format, format);
    ask(nullptr, MessageKind::kError, caption, text, kErrorTextBytes);
}

bool showOkCancelBox(const char* caption, const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(text, format, format);
    return ask(nullptr, MessageKind::kOkCancel, caption, text, kShortTextBytes);
}

int messageBoxWithButtons(unsigned flags, const char* labels, const char* caption, const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(text, format, format);
    return askWithButtons(flags, labels, caption, text);
}

int showButtonMessageBox(unsigned flags, const char* labels, const char* caption, const char* format, ...) {
    CORE_FORMAT_ARGUMENTS(text, format, format);
    return askWithButtons(flags, labels, caption, text);
}

bool confirmDelete(const char* path, bool showPath, WindowHandle owner) {
    std::string text = Core::format("Do you really want to delete \"%s\" ?", getFileName(path).c_str());
    if (showPath)
        appendFormat(text, "\n(%s)", path);
    return ask(owner, MessageKind::kYesNo, "Warning!", text, kShortTextBytes);
}

bool confirmOverwrite(const char* path, bool showPath, WindowHandle owner) {
    if (!fileExists(path))
        return true;
    const std::string name = getFileName(path);
    const std::string text = showPath ? Core::format("File \"%s\" alread Exists, overwrite ?\n(%s)", name.c_str(), path)
                                      : Core::format("Preset \"%s\" already exists, overwrite?", name.c_str());
    return ask(owner, MessageKind::kYesNo, "Preset Exists", text, kShortTextBytes);
}
