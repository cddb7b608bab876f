/*
 * Keeps a list of shared entries with one current index, shows the current title and opens the
 * list as a platform pop-up. `popup` waits for the choice and `applyChoice` carries it to the menu
 * that holds the chosen entry, which may be a submenu, then to that menu's parameter and listener.
 * In the other direction, a parameter change arrives in `parameterChanged` and selects an entry
 * through `setValue`. Parameters hold the entry's index itself, not a 0..1 position.
 */
#include "gui/controls/COptionMenu.h"

#include "CORE/Format.h"
#include "framework/ParameterProperty.h"
#include "gui/CBitmap.h"
#include "gui/CFrame.h"
#include "gui/controls/IOSOptionMenu.h"

#include <cmath>

namespace Moxel {
namespace {

constexpr std::string_view kSeparatorTitle = "-";
constexpr std::int32_t kLastPrefixMode = 4;
/// Forgives what an index lost on its way through a host's 0..1 scale.
constexpr double kIndexTolerance = 0.02;

}  // namespace

COptionMenu::COptionMenu(const CRect& rect, CControlListener* listener, std::int32_t tag, CBitmap* background,
                         CBitmap* backgroundWhenClicked, std::int32_t style)
    : CParamDisplay(rect, background, style), clickedBackground(backgroundWhenClicked) {
    setListener(listener);
    setTag(tag);
}

COptionMenu::COptionMenu(const CRect& rect, ParameterProperty* parameter, std::span<const char* const> titles)
    : CParamDisplay(rect) {
    // The entries come before the parameter, because binding applies its value and `setValue`
    // ignores an index that has no entry.
    for (const char* title : titles)
        addEntry(title);
    setParameter(parameter);
}

// Both menus share the same `CMenuItem` objects, so a check mark set through one shows in the
// other. The current index and prefix mode are not copied.
COptionMenu::COptionMenu(const COptionMenu& other)
    : CParamDisplay(other), items(other.items), clickedBackground(other.clickedBackground),
      itemsPerColumn(other.itemsPerColumn) {}

COptionMenu::~COptionMenu() = default;

// Entries

CMenuItem* COptionMenu::addEntry(const char* title, std::int32_t index, std::int32_t flags) {
    // The null test must come first, since a `string_view` cannot be compared with a null pointer.
    return title && title == kSeparatorTitle ? addSeparator() : addEntry(new CMenuItem(title, flags), index);
}

CMenuItem* COptionMenu::addEntry(COptionMenu* submenu, const char* title) {
    return addEntry(new CMenuItem(title, submenu, nullptr, 0));
}

CMenuItem* COptionMenu::addEntry(CMenuItem* item, std::int32_t index) {
    if (item) {
        // In a list of three, index 9 becomes 3 and appends; a negative index other than `kAppend`
        // inserts at the front.
        const std::int32_t position = index == kAppend ? getNbEntries() : std::clamp(index, 0, getNbEntries());
        items.insert(items.begin() + position, SharedPointer<CMenuItem>::adopt(item));
    }
    return item;
}

CMenuItem* COptionMenu::addSeparator() {
    return addEntry(new CMenuItem("", CMenuItem::kSeparator));
}

bool COptionMenu::removeEntry(std::int32_t index) {
    const CMenuItem* doomed = getEntry(index);
    // An item that was added twice goes from both places. For an index past the end `doomed` is
    // null and matches nothing, because `addEntry` lets no null into the list.
    return std::erase_if(items, [doomed](const auto& item) { return item.get() == doomed; }) > 0;
}

bool COptionMenu::removeAllEntry() {
    items.clear();
    return true;
}

CMenuItem* COptionMenu::getEntry(std::int32_t index) const {
    // A negative index stands for the first entry, and so it does in `checkEntry` and
    // `isCheckEntry`.
    index = std::max(index, 0);
    return index < getNbEntries() ? items[index].get() : nullptr;
}

bool COptionMenu::checkEntry(std::int32_t index, bool checked) {
    CMenuItem* item = getEntry(index);
    if (item)
        item->setChecked(checked);
    return item != nullptr;
}

bool COptionMenu::checkEntryAlone(std::int32_t index) {
    // An index outside the list clears every mark.
    for (std::int32_t each = 0; each < getNbEntries(); ++each)
        checkEntry(each, each == index);
    return true;
}

bool COptionMenu::isCheckEntry(std::int32_t index) const {
    const CMenuItem* item = getEntry(index);
    return item && item->isChecked();
}

// The current entry

std::int32_t COptionMenu::getCurrentIndex(bool countSeparators) const {
    if (countSeparators)
        return currentIndex;
    // Subtracts the separators up to and including the current entry: in A, separator, B the entry
    // B has index 2 and becomes 1. The clamp keeps the end inside the list.
    const auto end = items.begin() + std::clamp(currentIndex + 1, 0, getNbEntries());
    return currentIndex - static_cast<std::int32_t>(
                              std::count_if(items.begin(), end, [](const auto& item) { return item->isSeparator(); }));
}

bool COptionMenu::setCurrent(std::int32_t index, bool countSeparators) {
    if (!countSeparators) {
        // The reverse of `getCurrentIndex`: each separator met pushes the target, and with it the
        // loop's limit, one further. In A, separator, B an index of 1 becomes 2 at the separator
        // and stops at B.
        for (std::int32_t position = 0; position < getNbEntries() && position <= index; ++position)
            index += items[position]->isSeparator();
    }
    CMenuItem* item = getEntry(index);
    if (countSeparators && (!item || item->isSeparator()))
        return false;
    currentIndex = index;
    if (item && hasStyle(kStyleToggleCheck))
        item->setChecked(!item->isChecked());
    setDirty(true);
    return true;
}

void COptionMenu::setValue(float index) {
    // An index that arrives as 2.99 becomes 3.01 and selects entry 3, while 2.9 still selects 2.
    const double whole = std::floor(index + kIndexTolerance);
    // Tested as a double before the cast, which is undefined for numbers that do not fit. The
    // negated form also turns away NaN.
    if (!(whole >= 0.0 && whole < getNbEntries()))
        return;
    currentIndex = static_cast<std::int32_t>(whole);
    if (hasStyle(kStyleCheckCurrent))
        checkEntryAlone(currentIndex);
    value = index;
    setDirty(true);
}

void COptionMenu::parameterChanged(ParameterProperty* changed) {
    if (changed && changed == parameter)
        setValue(changed->getValue());
    setDirty(true);
    if (getFrame())
        getFrame()->setDirty(true);
}

void COptionMenu::draw(CDrawContext* context) {
    const CMenuItem* item = getCurrent();
    const bool hasFocus = getFrame() && getFrame()->getFocusView() == this;
    drawText(context, item ? item->getTitle() : nullptr, hasFocus ? clickedBackground.get() : nullptr);
}

// The pop-up

void COptionMenu::setPrefixNumbers(std::int32_t mode) {
    if (mode >= 0 && mode <= kLastPrefixMode)
        prefixMode = mode;
}

std::string COptionMenu::getPopupText(std::int32_t index) const {
    const CMenuItem* item = getEntry(index);
    if (!item)
        return {};
    // Modes 0 and 1 give no prefix, and higher modes pad the number to mode - 1 digits: mode 3
    // shows the entry at index 4 as "05" and its title. Separators count in the numbering.
    const int digits = prefixMode - 1;
    return digits > 0 ? Core::format("%0*d %s", digits, index + 1, item->getTitle()) : item->getTitle();
}

CMouseEventResult COptionMenu::onMouseDown(const CPoint&, CButtonState buttons) {
    if (!(buttons & (kLeftButton | kRightButton)))
        return kMouseNotHandled;
    if (clickedBackground)
        setDirty(true);
    popup();
    return kMouseHandledNoTracking;
}

bool COptionMenu::popup() {
    // The references keep menu and frame alive while the pop-up is open, as the editor may be
    // closed in that time. For the same reason the frame is checked again afterwards.
    const SharedPointer<CView> self(this);
    const SharedPointer<CFrame> keptFrame(getFrame());
    if (!keptFrame)
        return false;

    // Cleared first, so that after a cancelled pop-up `getLastItemMenu` reports no menu and -1.
    lastMenu = nullptr;
    const OptionMenuChoice choice = keptFrame->createPlatformOptionMenu()->popup(this);
    if (!choice.menu || keptFrame->isClosed() || !getFrame())
        return false;
    applyChoice(choice);
    return true;
}

bool COptionMenu::popupAt(CFrame* inFrame, const CRect& frameRect) {
    // The reference inside `popup` ends with that call, but the menu is still needed to drop the
    // borrowed frame.
    const SharedPointer<CView> self(this);
    setViewSize(frameRect, false);
    setParentFrame(inFrame);
    const bool chosen = popup();
    setParentFrame(nullptr);
    return chosen;
}

void COptionMenu::applyChoice(const OptionMenuChoice& choice) {
    const SharedPointer<COptionMenu> chosen(choice.menu);
    ParameterProperty* edited = chosen->parameter;
    const auto index = static_cast<float>(choice.index);

    beginEdit();
    lastMenu = chosen;
    chosen->setValue(index);
    setDirty(true);
    if (edited) {
        // `beginEdit` has already opened an edit of this menu's own parameter. Only a submenu with
        // a different parameter needs a second one, nested in the first.
        const bool needsOwnEdit = edited != parameter;
        if (needsOwnEdit)
            beginEditFor(edited);
        // The parameter is set before the edit is performed, as the host reads the value from it.
        edited->setValue(index);
        performEditFor(edited);
        if (needsOwnEdit)
            endEditFor(edited);
    }
    // Sent by the chosen menu, so a submenu's own listener hears of the value, while begin and end
    // go to this menu's listener.
    chosen->notifyValueChanged();
    endEdit();
    // A listener called above can take the menu out of its tree, so attachment is checked only
    // now.
    if (parameter && isAttached())
        updateValueReadout();
}

COptionMenu* COptionMenu::getLastItemMenu(std::int32_t& index) const {
    index = lastMenu ? static_cast<std::int32_t>(lastMenu->value) : -1;
    return lastMenu;
}

}  // namespace Moxel
