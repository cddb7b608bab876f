/*
 * Builds menu entries, either plain ones with flags and a key text or ones that open a submenu.
 * The members that store a submenu or icon are defined here, where `COptionMenu` and `CBitmap` are
 * complete types and not just declared.
 */
#include "gui/controls/CMenuItem.h"

#include "gui/CBitmap.h"
#include "gui/controls/COptionMenu.h"

namespace Moxel {

CMenuItem::CMenuItem(const char* title, std::int32_t flags, const char* key, std::int32_t keyModifiers, CBitmap* icon)
    : icon(icon), flags(flags) {
    setTitle(title);
    setKey(key, keyModifiers);
}

CMenuItem::CMenuItem(const char* title, COptionMenu* submenu, CBitmap* icon, std::int32_t tag)
    : tag(tag), submenu(submenu), icon(icon) {
    setTitle(title);
}

CMenuItem::~CMenuItem() = default;

void CMenuItem::setSubmenu(COptionMenu* menu) {
    submenu = menu;
}

void CMenuItem::setKey(const char* text, std::int32_t modifiers) {
    key = text ? text : "";
    keyModifiers = modifiers;
}

void CMenuItem::setIcon(CBitmap* bitmap) {
    icon = bitmap;
}

}  // namespace Moxel
