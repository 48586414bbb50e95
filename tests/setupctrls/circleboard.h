#pragma once
// A small board for the circles' tests: a white form with a menu bar, and a
// board image without a picture that names that menu. Circles are added as
// children of the image; the form's first paint makes their looks and menu
// entries.
#include <string>
#include <vector>

#include "gui/forms/form.h"
#include "gui/forms/mainmenu.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/kindmenus.h"
#include "support/uitest.h"

struct TCircleBoard {
    TForm form{nullptr};
    TMainMenu* menu = new TMainMenu(&form);
    TBoardImage* image = new TBoardImage(&form);

    // The bar starts with these top-level menus, named File1, Help1 and so on.
    explicit TCircleBoard(const std::vector<std::string>& bar = {"&File", "&Help"})
    {
        form.SetBounds(0, 0, 400, 300);
        form.SetColor(clWhite);
        image->SetAutoSize(false);
        image->SetCenterOnForm(false);
        image->SetBounds(0, 0, 300, 200);
        image->SetParent(&form);
        image->SetMenu(menu);
        image->SetColor(clWhite);
        for (const auto& caption : bar) {
            auto* item = new TMenuItem(&form);
            item->SetName(TBoardHighlight::MakeIdentifier(caption) + "1");
            item->SetCaption(caption);
            menu->Items()->Add(item);
        }
    }

    TBoardHighlight* AddCircle(const std::string& title, THighlightType kind = htSettings, int left = 0, int top = 0)
    {
        auto* circle = new TBoardHighlight(&form);
        circle->SetParent(image);
        circle->SetLeft(left);
        circle->SetTop(top);
        circle->SetHighlightType(kind);
        circle->SetTitle(title);
        return circle;
    }

    // Shows the form and paints it whole, now.
    QImage Paint() { return uitest::ShowAndPaint(form); }

    std::vector<std::string> Bar() const { return Captions(*menu->Items()); }

    TMenuItem* TopLevel(const std::string& caption) const { return TKindMenus(menu).TopLevel(caption); }

    // The entries of a kind menu as "Name: Caption".
    std::vector<std::string> Entries(const std::string& kindMenu) const
    {
        std::vector<std::string> entries;
        if (const auto* kind = TopLevel(kindMenu))
            for (int i = 0; i < kind->Count(); ++i)
                entries.push_back(kind->Items(i)->Name() + ": " + kind->Items(i)->Caption());
        return entries;
    }

    // The entry of a kind menu with this caption, if there is one.
    TMenuItem* Entry(const std::string& kindMenu, const std::string& caption) const
    {
        return TKindMenus(menu).Entry(kindMenu, caption);
    }

    static std::vector<std::string> Captions(const TMenuItem& menu)
    {
        std::vector<std::string> captions;
        for (int i = 0; i < menu.Count(); ++i) captions.push_back(menu.Items(i)->Caption());
        return captions;
    }
};
