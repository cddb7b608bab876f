#pragma once

#include "gui/controls/CMenuItem.h"
#include "gui/controls/CParamDisplay.h"

#include <span>
#include <vector>

namespace Moxel {

struct OptionMenuChoice;

/// [gui] A pop-up menu that shows the title of its current entry. Its value is that entry's index, and indices count
/// separators unless it says otherwise.
///
/// A parameter menu lives in the view tree. A command menu does not: its owner fills it, calls `popupAt` and reads the
/// choice at once.
class COptionMenu : public CParamDisplay {
public:
    static constexpr std::int32_t kAppend = -1;

    explicit COptionMenu(const CRect& rect = {}, CControlListener* listener = nullptr, std::int32_t tag = 0,
                         CBitmap* background = nullptr, CBitmap* backgroundWhenClicked = nullptr,
                         std::int32_t style = 0);
    /// The parameter's plain value is the index. The title "-" makes a separator.
    COptionMenu(const CRect& rect, ParameterProperty* parameter, std::span<const char* const> titles);
    /// The copy shares the entries and has no current one.
    COptionMenu(const COptionMenu& other);
    ~COptionMenu() override;

    // Entries

    /// The title "-" appends a separator, whatever the index and flags.
    CMenuItem* addEntry(const char* title, std::int32_t index = kAppend, std::int32_t flags = 0);
    /// The entry takes a reference of its own on the submenu.
    CMenuItem* addEntry(COptionMenu* submenu, const char* title);
    /// Takes over the caller's reference.
    CMenuItem* addEntry(CMenuItem* item, std::int32_t index = kAppend);
    CMenuItem* addSeparator();
    bool removeEntry(std::int32_t index);
    /// Leaves the current index as it is.
    bool removeAllEntry();
    /// A negative index gives the first entry, one past the end null.
    CMenuItem* getEntry(std::int32_t index) const;
    const std::vector<SharedPointer<CMenuItem>>& getItems() const { return items; }
    std::int32_t getNbEntries() const { return static_cast<std::int32_t>(items.size()); }

    bool checkEntry(std::int32_t index, bool checked);
    bool checkEntryAlone(std::int32_t index);
    bool isCheckEntry(std::int32_t index) const;

    // The current entry

    /// The first entry while none is current.
    CMenuItem* getCurrent() const { return getEntry(currentIndex); }
    /// -1 while none is current.
    std::int32_t getCurrentIndex(bool countSeparators = false) const;
    /// Counting separators, it refuses a separator and a missing entry.
    bool setCurrent(std::int32_t index, bool countSeparators = true);
    /// An index outside the list changes nothing.
    void setValue(float index) override;

    // The pop-up

    /// Below 1: a single column.
    void setNbItemsPerColumn(std::int32_t count) { itemsPerColumn = count; }
    std::int32_t getNbItemsPerColumn() const { return itemsPerColumn; }
    /// The modes 2, 3 and 4 number the entries with at least one, two and three digits; 0 and 1 do not.
    void setPrefixNumbers(std::int32_t mode);
    /// The title as the pop-up shows it.
    std::string getPopupText(std::int32_t index) const;

    /// Shows the menu and waits; true when an entry was chosen. The host may close the editor meanwhile, which counts
    /// as no choice: an owner holds a reference on itself across the call and does nothing after false.
    bool popup();
    /// For a command menu: shows it at a rectangle of the frame, on which it keeps no reference afterwards.
    bool popupAt(CFrame* inFrame, const CRect& frameRect);
    /// The menu or submenu of the last pop-up's choice, and the index in it; null and -1 without a choice.
    COptionMenu* getLastItemMenu(std::int32_t& index) const;

    void parameterChanged(ParameterProperty* changed) override;
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    bool isTypeOf(std::string_view name) const override {
        return name == "COptionMenu" || CParamDisplay::isTypeOf(name);
    }
    const char* getClassName() const override { return "COptionMenu"; }
    CView* newCopy() const override { return new COptionMenu(*this); }

private:
    void applyChoice(const OptionMenuChoice& choice);

    std::vector<SharedPointer<CMenuItem>> items;
    std::int32_t currentIndex = -1;
    SharedPointer<CBitmap> clickedBackground;  ///< drawn while the menu has the focus
    std::int32_t itemsPerColumn = -1;
    std::int32_t prefixMode = 0;
    COptionMenu* lastMenu = nullptr;
};

}  // namespace Moxel
