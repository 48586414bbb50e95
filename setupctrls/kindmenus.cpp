/*
 * Keeps the kind menus on a main window's menu bar and their entries. A static table describes
 * each kind, and every lookup walks the bar comparing captions, so menus and entries are found by
 * their caption text, accelerator included. AddEntry creates a missing kind menu in front of the
 * first bar item it must precede, then the entry. Every new item gets a numbered name that is
 * unused among its owner's components.
 */
#include "setupctrls/kindmenus.h"

#include <algorithm>

#include "gui/forms/mainmenu.h"
#include "gui/forms/menuitem.h"

namespace {

// The base name plus the smallest number N >= 1 that no component of the
// owner carries yet.
std::string FreeName(const TComponent& owner, const std::string& base)
{
    // The loop has no upper bound and stops at the first free number: with Options1 and Options2
    // taken, it gives Options3.
    for (int n = 1;; ++n)
        if (std::string name = base + std::to_string(n); !owner.FindComponent(name)) return name;
}

// Captions must match exactly, ampersands included, and the first match wins; -1 means none.
int IndexCaptioned(const TMenuItem& menu, const std::string& caption)
{
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Items(i)->Caption() == caption) return i;
    return -1;
}

// Any top-level menu whose caption equals one of the three kinds' MenuCaption counts, wherever it
// stands on the bar.
bool IsKindMenu(const TMenuItem& menu)
{
    for (const auto type : {htOptions, htSettings, htCalibration})
        if (menu.Caption() == TKindMenus::Kind(type)->MenuCaption) return true;
    return false;
}

} // namespace

const THighlightKind* TKindMenus::Kind(THighlightType type)
{
    // The array is indexed by the enum's value, so its order must stay options, settings,
    // calibration.
    static const THighlightKind kinds[] = {
        // options: blue, information only
        {RGB(0, 0, 255), 0.25f, 0.5f, 1.0f, "&Options", "Options", {"&Help"}},
        // settings: yellow, jumpers and switches to set
        {RGB(255, 255, 0), 0.5f, 0.75f, 1.0f, "&Settings", "Settings", {"&Calibration", "&Options", "&Help"}},
        // calibration: red, work that controls the hardware
        {RGB(255, 0, 0), 0.5f, 0.75f, 1.0f, "&Calibration", "Calibration", {"&Options", "&Help"}},
    };
    // The enum is an unsigned char, so any value such as 3 fails this test and gives null instead
    // of reading past the table.
    return type <= htCalibration ? &kinds[type] : nullptr;
}

std::string TKindMenus::MenuName(THighlightType type)
{
    const auto* kind = Kind(type);
    return kind ? kind->MenuNameBase : "";
}

TMenuItem* TKindMenus::TopLevel(const std::string& caption) const
{
    if (!FMenu) return nullptr;
    const TMenuItem& bar = *FMenu->Items();
    const int index = IndexCaptioned(bar, caption);
    return index < 0 ? nullptr : bar.Items(index);
}

std::pair<TMenuItem*, int> TKindMenus::Locate(const std::string& menuCaption, const std::string& caption) const
{
    // Every top-level menu with the caption is searched in bar order, not only the first, so a
    // title is still found under a second menu with the same caption.
    if (!FMenu) return {nullptr, -1};
    const TMenuItem& bar = *FMenu->Items();
    for (int i = 0; i < bar.Count(); ++i) {
        TMenuItem* menu = bar.Items(i);
        if (menu->Caption() != menuCaption) continue;
        if (const int index = IndexCaptioned(*menu, caption); index >= 0) return {menu, index};
    }
    return {nullptr, -1};
}

TMenuItem* TKindMenus::Entry(const std::string& menuCaption, const std::string& caption) const
{
    const auto [menu, index] = Locate(menuCaption, caption);
    return menu ? menu->Items(index) : nullptr;
}

TMenuItem* TKindMenus::Entry(THighlightType type, const std::string& title) const
{
    const auto* kind = Kind(type);
    return kind ? Entry(kind->MenuCaption, title) : nullptr;
}

std::vector<TMenuItem*> TKindMenus::Entries() const
{
    std::vector<TMenuItem*> entries;
    if (!FMenu) return entries;
    const TMenuItem& bar = *FMenu->Items();
    for (int i = 0; i < bar.Count(); ++i) {
        const TMenuItem& menu = *bar.Items(i);
        if (!IsKindMenu(menu)) continue;
        for (int j = 0; j < menu.Count(); ++j) entries.push_back(menu.Items(j));
    }
    return entries;
}

TMenuItem* TKindMenus::EntryBeside(THighlightType type, const std::string& title, int step) const
{
    const auto* kind = Kind(type);
    if (!kind) return nullptr;
    const auto [menu, index] = Locate(kind->MenuCaption, title);
    if (!menu) return nullptr;
    const int count = menu->Count();
    // Locate found the entry, so count is at least 1. For example, with count 4, index 0 and step
    // -1, the index is (0 - 1 + 4) % 4 = 3, the last entry. The sum stays non-negative only for
    // step >= -count.
    return menu->Items((index + step + count) % count);
}

TMenuItem* TKindMenus::AddEntry(THighlightType type, const std::string& title, const std::string& identifier) const
{
    const auto* kind = Kind(type);
    if (!FMenu || !kind) return nullptr;
    TMenuItem* kindMenu = TopLevel(kind->MenuCaption);
    // The kind menu is made before the empty-title check below, so an empty title still leaves an
    // empty kind menu on the bar.
    if (!kindMenu) {
        kindMenu = MakeItem(kind->MenuCaption, kind->MenuNameBase);
        FMenu->Items()->Insert(KindMenuPosition(*kind), kindMenu);
    } else if (IndexCaptioned(*kindMenu, title) >= 0) {
        // Returning null here keeps a title from getting a second entry in the same kind menu.
        return nullptr; // a linked circle made the group's entry
    }
    if (title.empty()) return nullptr;
    // Without an identifier, the name comes from the kind's base, for example SettingsEntry1.
    auto* entry = MakeItem(title, identifier.empty() ? std::string(kind->MenuNameBase) + "Entry" : identifier);
    kindMenu->Add(entry);
    return entry;
}

// With the bar File, Options, Help, Settings goes to index 1, before Options. When none of its
// CaptionsAfter is on the bar, it is appended at the end.
int TKindMenus::KindMenuPosition(const THighlightKind& kind) const
{
    const TMenuItem& bar = *FMenu->Items();
    for (int i = 0; i < bar.Count(); ++i)
        if (std::ranges::find(kind.CaptionsAfter, bar.Items(i)->Caption()) != kind.CaptionsAfter.end()) return i;
    return bar.Count();
}

TMenuItem* TKindMenus::MakeItem(const std::string& caption, const std::string& nameBase) const
{
    // The main window owns the menu and everything in it; a menu of its own
    // keeps what it is given.
    TComponent* owner = FMenu->Owner() ? FMenu->Owner() : FMenu;
    auto* item = new TMenuItem(owner);
    item->SetName(FreeName(*owner, nameBase));
    item->SetCaption(caption);
    return item;
}
