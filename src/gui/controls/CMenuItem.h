#pragma once

#include "gui/CBaseObject.h"
#include "gui/SharedPointer.h"

#include <cstdint>
#include <string>

namespace Moxel {

class CBitmap;
class COptionMenu;

/// [gui] An entry of a `COptionMenu`. It holds references of its own on its submenu and icon. Key and icon are kept for
/// the owner and not shown. A null text is an empty one.
class CMenuItem : public CBaseObject {
public:
    static constexpr std::int32_t kDisabled = 0x1;
    static constexpr std::int32_t kTitle = 0x2;  ///< a heading: it looks normal but cannot be chosen
    static constexpr std::int32_t kChecked = 0x4;
    static constexpr std::int32_t kSeparator = 0x8;

    explicit CMenuItem(const char* title, std::int32_t flags = 0, const char* key = nullptr,
                       std::int32_t keyModifiers = 0, CBitmap* icon = nullptr);
    CMenuItem(const char* title, COptionMenu* submenu, CBitmap* icon, std::int32_t tag);
    ~CMenuItem() override;

    void setTitle(const char* text) { title = text ? text : ""; }
    const char* getTitle() const { return title.c_str(); }
    void setSubmenu(COptionMenu* menu);
    COptionMenu* getSubmenu() const { return submenu; }
    void setKey(const char* text, std::int32_t modifiers);
    const char* getKey() const { return key.c_str(); }
    std::int32_t getKeyModifiers() const { return keyModifiers; }
    void setIcon(CBitmap* bitmap);
    CBitmap* getIcon() const { return icon; }

    void setEnabled(bool on) { setFlag(kDisabled, !on); }
    bool isEnabled() const { return !(flags & kDisabled); }
    void setChecked(bool on) { setFlag(kChecked, on); }
    bool isChecked() const { return flags & kChecked; }
    void setIsTitle(bool on) { setFlag(kTitle, on); }
    bool isTitle() const { return flags & kTitle; }
    void setIsSeparator(bool on) { setFlag(kSeparator, on); }
    bool isSeparator() const { return flags & kSeparator; }

    std::int32_t tag = 0;  ///< the owner's, typically a command code

private:
    void setFlag(std::int32_t flag, bool on) { flags = on ? flags | flag : flags & ~flag; }

    std::string title;
    std::string key;
    SharedPointer<COptionMenu> submenu;
    SharedPointer<CBitmap> icon;
    std::int32_t flags = 0;
    std::int32_t keyModifiers = 0;
};

}  // namespace Moxel
