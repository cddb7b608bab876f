/*
 * Answers file dialogs from a script that is kept for one use, and keeps a copy of the request for
 * the test to read afterwards.
 */
#include "support/native/gui/FakeFileDialog.h"

namespace Moxel {
namespace {

FakeFileDialog::Script nextScript;
FileDialogRequest shownRequest;

}  // namespace

void FakeFileDialog::chooseNext(std::string path) {
    onNextDialog([path = std::move(path)](const FileDialogRequest&) { return path; });
}

void FakeFileDialog::onNextDialog(Script script) {
    nextScript = std::move(script);
}

const FileDialogRequest& FakeFileDialog::lastRequest() {
    return shownRequest;
}

std::optional<std::string> showFileDialog(const FileDialogRequest& request) {
    shownRequest = request;
    // Taken out before it runs, so a script can arrange the dialog after it without being
    // overwritten.
    const FakeFileDialog::Script script = std::exchange(nextScript, nullptr);
    return script ? script(request) : std::nullopt;
}

}  // namespace Moxel
