/*
 * Steps through presets, opens the preset menu and carries out its commands. A click on an arrow
 * goes through step to load, while the menu button or a right click goes through showMenu to run,
 * which hands on to load, save, saveAs, rename or the preset interface itself. saveAs ends in save
 * too, with the absolute path that the user picked. Loading, saving and the menu hold a
 * SharedPointer to the browser, so that its members can still be read after a call that detached
 * it.
 */
#include "editor/presets/CPresetBrowser.h"

#include "CORE/Files.h"
#include "CORE/MessageBoxes.h"
#include "CORE/Paths.h"
#include "editor/presets/CPresetNameField.h"
#include "editor/presets/ContentLocation.h"
#include "framework/ParameterProperty.h"
#include "gui/CFileSelector.h"
#include "gui/CFrame.h"
#include "gui/FrameMessageBox.h"
#include "gui/controls/COptionMenu.h"

#include <algorithm>

namespace Moxel {

CPresetBrowser::CPresetBrowser(const CInfo& info)
    : CControl(info.size),
      presets(info.presets),
      nameProperty(info.nameProperty),
      nameField(info.nameField),
      buttons{{{info.previousBitmap}, {info.nextBitmap}, {info.menuBitmap}}} {
    // The arrows are laid out together or not at all, and the menu button is placed from the next
    // arrow.
    if (info.previousBitmap && info.nextBitmap)
        layOutButtons(info.buttonOffset);
}

void CPresetBrowser::layOutButtons(const CPoint& offset) {
    const CBitmap& model = *buttons[kPrevious].bitmap;
    const double width = model.getWidth();
    buttons[kPrevious].rect = CRect::fromSize(size.left + offset.x, size.top + offset.y, width, model.getHeight() / 2);
    // With pictures 12 wide and no offset, the three left edges lie at 0, 13 and 24.
    buttons[kNext].rect = buttons[kPrevious].rect.movedBy({width + 1.0, 0.0});
    if (buttons[kMenu].bitmap)
        buttons[kMenu].rect = buttons[kNext].rect.movedBy({width - 1.0, 0.0});
}

void CPresetBrowser::draw(CDrawContext* context) {
    for (const Button& button : buttons)
        if (button.bitmap)
            button.bitmap->draw(context, button.rect, {0.0, button.pressed ? button.rect.getHeight() : 0.0});
    setDirty(false);
}

CMouseEventResult CPresetBrowser::onMouseDown(const CPoint& where, CButtonState state) {
    const auto press = [&](ButtonIndex index) {
        buttons[index].pressed = (state & kLeftButton) && buttons[index].rect.pointInside(where);
        setDirty(true);
        return buttons[index].pressed;
    };
    for (const ButtonIndex direction : {kPrevious, kNext}) {
        if (press(direction)) {
            step(direction);
            return kMouseHandled;
        }
    }
    // A right click alone presses no button, so it opens the menu from anywhere in the control
    // without a button looking pressed.
    if (!press(kMenu) && !(state & kRightButton))
        return kMouseNotHandled;

    // The editor may close while the menu is open, and releaseButtons still writes to this object
    // afterwards. The press isn't tracked, so the buttons are released here and not in onMouseUp.
    const SharedPointer<CView> self(this);
    showMenu();
    releaseButtons();
    return kMouseHandledNoTracking;
}

CMouseEventResult CPresetBrowser::onMouseUp(const CPoint&, CButtonState) {
    releaseButtons();
    return kMouseHandled;
}

void CPresetBrowser::releaseButtons() {
    for (Button& button : buttons)
        button.pressed = false;
    setDirty(true);
}

void CPresetBrowser::step(ButtonIndex direction) {
    if (!presets)
        return;
    presets->rescan();
    std::vector<int> order = browseOrder(*presets);
    if (order.empty())
        return;
    if (direction == kPrevious)
        std::ranges::reverse(order);

    // Wraps at the end: in the order 4, 7, 9 the next after 9 is 4, and reversed, the one before 4
    // is 9. If the current preset isn't in the order, the distance to the end is 0 and the first
    // entry is taken.
    const auto current = std::ranges::find(order, presets->getCurrentIndex());
    load(order.end() - current > 1 ? current[1] : order.front());
}

void CPresetBrowser::load(int index) {
    const SharedPointer<CView> self(this);
    presets->loadPreset(index);
    // The file may have been renamed since it was saved, and its own name is the one that counts.
    if (const char* name = isAttached() ? presets->getPresetName(index) : nullptr)
        presets->setCurrentPresetName(name);
}

void CPresetBrowser::showMenu() {
    if (!presets)
        return;
    presets->rescan();
    const auto menu = makeShared<COptionMenu>();
    fillPresetMenu(*menu, *presets);

    const SharedPointer<CView> self(this);
    CRect place = size;
    rectToAncestor(getFrame(), this, place);
    if (!menu->popupAt(getFrame(), place) || !isAttached())
        return;

    int position = 0;
    // The choice may lie in a submenu, so the position counts within the menu that is returned.
    if (const COptionMenu* chosenIn = menu->getLastItemMenu(position))
        run(static_cast<PresetCommand>(chosenIn->getEntry(position)->tag));
}

// Needs presets to be set, which showMenu has checked.
void CPresetBrowser::run(PresetCommand command) {
    switch (command) {
    case PresetCommand::Save:
        return save(shownName(), PresetPath::Relative);
    case PresetCommand::SaveAs:
        return saveAs();
    case PresetCommand::Delete:
        return presets->deletePreset(presets->getCurrentIndex());
    case PresetCommand::Rename:
        return rename();
    case PresetCommand::GoToFolder:
        return openInFileExplorer(presets->getPresetFolder());
    case PresetCommand::RestoreFactoryPresets:
        return presets->restoreFactoryPresets();
    case PresetCommand::DefaultSettings:
        return presets->applyDefaultSettings();
    default:
        // Preset entries are numbered on from LoadFirstPreset, so LoadFirstPreset + 3 loads index
        // 3.
        return load(static_cast<int>(command) - static_cast<int>(PresetCommand::LoadFirstPreset));
    }
}

void CPresetBrowser::rename() {
    if (!nameField)
        return;
    nameField->askForName([this] {
        const PresetEntry* current = presets->getPresetEntry(presets->getCurrentIndex());
        // Copied first, so that the old name is still at hand whatever the rename does to the
        // entry.
        const std::string currentName = current ? current->name : "";
        const std::string name = shownName();
        if (presets->renameCurrentPreset(name.c_str()))
            return;
        // The field and the readout show the name of the preset that is current, which has kept its name.
        presets->setCurrentPresetName(currentName.c_str());
        if (getFrame())
            getFrame()->setReadoutText(currentName.c_str());
        showFrameMessageBox(getFrame(), MessageKind::kError, "Error!", "Some error occurred while renaming Preset!\n%s",
                            name.c_str());
    });
}

void CPresetBrowser::saveAs() {
    CFileSelector selector(getFrame());
    selector.addFileType(presets->getFileType());
    selector.setTitle("Save Preset as...");
    selector.setInitialDirectory(presets->getPresetFolder(), false);
    // A name that would lead out of the preset folder is not proposed; the dialog then opens
    // without a default name from here.
    if (const char* proposal = presets->getNewPresetName(); Core::staysInsideFolder(proposal))
        selector.setDefaultFileName(proposal);

    const SharedPointer<CView> self(this);
    if (selector.run(CFileSelector::Mode::Save) && isAttached())
        save(selector.getSelectedFiles().front(), PresetPath::Absolute);
}

void CPresetBrowser::save(const std::string& name, PresetPath kind) {
    const SharedPointer<CView> self(this);
    const std::optional<std::string> target = saveTargetFor(name, kind);
    if (!target)
        return showSaveError(name);

    const char* path = target->c_str();
    // A refusal returns before the current name or the selection has changed.
    if (!presets->confirmPresetOverwrite(path, PresetPath::Absolute) || !isAttached())
        return;
    presets->setCurrentPresetName(getFileName(*target).c_str());
    // A reported success counts only if the file is there afterwards.
    const bool saved = presets->savePreset(path, PresetPath::Absolute) && fileExists(path);
    presets->selectPresetByPath(path, PresetPath::Absolute);
    if (!saved)
        showSaveError(*target);
}

std::optional<std::string> CPresetBrowser::saveTargetFor(const std::string& name, PresetPath kind) const {
    const std::optional<std::string> target = presets->getSaveTarget(name.c_str(), kind);
    const PresetEntry* current = presets->getPresetEntry(presets->getCurrentIndex());
    if (!target || !current || kind == PresetPath::Absolute)
        return target;

    // Only the folder changes: with the current preset in Drums, a target of Snare plus its
    // extension becomes the same file name inside Drums. The new path goes through getSaveTarget
    // again, because the first answer was for another place.
    const std::string besideCurrent = getDirectory(current->path) + getFileName(*target) + getFileExtension(*target);
    return presets->getSaveTarget(besideCurrent.c_str(), PresetPath::Absolute);
}

std::string CPresetBrowser::shownName() const {
    return nameProperty ? nameProperty->getText() : presets->getNewPresetName();
}

// The target is passed as an argument and not as the format, so a percent sign in a file name is
// shown as it is.
void CPresetBrowser::showSaveError(const std::string& target) {
    showFrameMessageBox(getFrame(), MessageKind::kError, "Error!", "Some error occurred while saving Preset!\n%s",
                        target.c_str());
}

}  // namespace Moxel
