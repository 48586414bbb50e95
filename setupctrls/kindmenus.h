#pragma once
#include <string>
#include <utility>
#include <vector>

#include "gui/core/color.h"

class TMainMenu;
class TMenuItem;

enum THighlightType : unsigned char { htOptions, htSettings, htCalibration };

// What a kind of circle looks like and which menu it joins. Each kind menu
// goes in front of the first top-level item that follows it in the bar, so
// the kind menus keep the order Settings, Calibration, Options before Help.
struct THighlightKind {
    TColor Color;
    float Idle, Lit, Glint;
    const char* MenuCaption;
    const char* MenuNameBase; // also the caption without its accelerator
    std::vector<std::string> CaptionsAfter;
};

// The kind menus the circles add to a main window's menu bar, and their
// entries: one per title, captioned with it. Every question of which menu or
// which entry belongs to a kind and a title is answered here.
class TKindMenus {
public:
    // Without a menu there are no kind menus, and nothing is added.
    explicit TKindMenus(TMainMenu* menu = nullptr) : FMenu(menu) {}

    // None for a number outside the three kinds.
    static const THighlightKind* Kind(THighlightType type);
    // The kind menu's caption without its accelerator; empty for no kind.
    static std::string MenuName(THighlightType type);

    TMainMenu* Menu() const { return FMenu; }
    // The first top-level menu with this caption.
    TMenuItem* TopLevel(const std::string& caption) const;
    // The first entry with this caption in any top-level menu captioned
    // menuCaption.
    TMenuItem* Entry(const std::string& menuCaption, const std::string& caption) const;
    TMenuItem* Entry(THighlightType type, const std::string& title) const;
    // Every entry of the kind menus, menu by menu as the bar shows them.
    std::vector<TMenuItem*> Entries() const;
    // The entry step places away from the title's entry in its kind menu,
    // wrapping round at both ends: the tour's next or previous stop.
    TMenuItem* EntryBeside(THighlightType type, const std::string& title, int step) const;
    // Makes the kind menu when the bar lacks it, and the title's entry when
    // the kind menu lacks it; returns the entry made, if one was. A title
    // without a single letter gives no identifier, so such an entry is named
    // after its kind menu instead.
    TMenuItem* AddEntry(THighlightType type, const std::string& title, const std::string& identifier) const;

private:
    // The first menu captioned menuCaption that holds an entry captioned
    // caption, with that entry's index.
    std::pair<TMenuItem*, int> Locate(const std::string& menuCaption, const std::string& caption) const;
    int KindMenuPosition(const THighlightKind& kind) const;
    TMenuItem* MakeItem(const std::string& caption, const std::string& nameBase) const;

    TMainMenu* FMenu; // not owned
};
