#pragma once

#include "gui/CFileSelector.h"

#include <functional>

/// Stands in for the system's file dialogs. Say what the user does beforehand; otherwise the dialog is cancelled.
namespace Moxel::FakeFileDialog {

using Script = std::function<std::optional<std::string>(const FileDialogRequest& request)>;

void chooseNext(std::string path);
/// The next dialog runs the script, which may also do what a host might do meanwhile.
void onNextDialog(Script script);
const FileDialogRequest& lastRequest();

}  // namespace Moxel::FakeFileDialog
