/*
 * Keeps a tree of menu entries in step with Qt actions. The root, having no parent, puts its
 * entries straight into the menu bar; an entry with children builds a QMenu, a leaf builds a
 * QAction that refreshes its state and then calls Click. BuildIn and Unbuild walk the tree
 * recursively, Insert and Remove keep the FParent links and the built actions together, and each
 * setter pushes the new state to the action through UpdateAction.
 */
#include "gui/forms/menuitem.h"

#include <stdexcept>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "gui/core/guardedcall.h"
#include "gui/forms/mainmenu.h"

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem()
{
    MarkDestroying();
    Unbuild();
    // Children lose their parent link first, so their own destructors do not call Remove on this
    // item.
    for (auto* item : FItems) item->FParent = nullptr;
    FItems.clear();
    // Leaves the parent's list, so the parent never holds a destroyed entry.
    if (FParent) FParent->Remove(this);
}

void TMenuItem::SetCaption(const std::string& value)
{
    if (value == FCaption) return;
    FCaption = value;
    UpdateAction();
}

void TMenuItem::SetChecked(bool value)
{
    if (value == FChecked) return;
    FChecked = value;
    UpdateAction();
}

void TMenuItem::SetEnabled(bool value)
{
    if (value == FEnabled) return;
    FEnabled = value;
    UpdateAction();
}

void TMenuItem::SetVisible(bool value)
{
    if (value == FVisible) return;
    FVisible = value;
    UpdateAction();
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    // An item already under any parent, this one included, is rejected, so no entry sits in two
    // lists or twice in one.
    if (!item || item == this || item->FParent) return;
    // Out-of-range indexes clamp: with 3 entries, index 9 appends at 3 and -1 inserts at 0.
    index = std::clamp(index, 0, Count());
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    // A command that gains its first entry becomes a submenu.
    if (FParent && FContainer && !FSubMenu) Rebuild();
    else if (QWidget* container = Container()) item->BuildIn(container);
}

void TMenuItem::Remove(TMenuItem* item)
{
    const int index = IndexOf(item);
    if (index < 0) return;
    // The action leaves the container before the entry leaves the list.
    item->Unbuild();
    FItems.erase(FItems.begin() + index);
    item->FParent = nullptr;
}

void TMenuItem::Click()
{
    if (OnClick) OnClick(this);
}

QWidget* TMenuItem::Container() const
{
    // The root's entries sit in the bar; other entries in their parent's menu.
    if (!FParent) return FContainer;
    return FSubMenu;
}

QAction* TMenuItem::ActionAfter(const TMenuItem* item) const
{
    // Entries not built yet have no action and are skipped; a null result makes insertAction
    // append at the end.
    for (int i = IndexOf(item) + 1; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)]->FAction) return FItems[static_cast<std::size_t>(i)]->FAction;
    return nullptr;
}

void TMenuItem::BuildIn(QWidget* container)
{
    Unbuild();
    FContainer = container;
    // The root has no action of its own; only its entries appear.
    if (!FParent) {
        for (auto* item : FItems) item->BuildIn(container);
        return;
    }
    if (!FItems.empty()) {
        // The submenu's menuAction is what stands for this entry in the container.
        FSubMenu = new QMenu(QString::fromStdString(FCaption), container);
        FAction = FSubMenu->menuAction();
    } else {
        FAction = new QAction(QString::fromStdString(FCaption), container);
        QObject::connect(FAction, &QAction::triggered, [this] {
            // Qt has toggled a checkable entry on its own; the mark shows
            // Checked, which only the program changes.
            UpdateAction();
            RunGuarded([this] { Click(); });
        });
    }
    UpdateAction();
    // Inserting before the next built sibling keeps Qt's order the same as FItems.
    container->insertAction(FParent->ActionAfter(this), FAction);
    for (auto* item : FItems) item->BuildIn(FSubMenu);
}

void TMenuItem::Unbuild()
{
    for (auto* item : FItems) item->Unbuild();
    // Children are unbuilt first, while this entry's submenu still holds them.
    if (FContainer && FAction) FContainer->removeAction(FAction);
    // The action may be the one being chosen right now: let Qt finish first.
    if (FSubMenu) FSubMenu->deleteLater();
    else if (FAction) FAction->deleteLater();
    // With these cleared, Container is null for children and UpdateAction does nothing until the
    // entry is built again.
    FSubMenu = nullptr;
    FAction = nullptr;
    FContainer = nullptr;
}

void TMenuItem::Rebuild()
{
    // An entry that was never built stays unbuilt.
    if (auto* container = FContainer) BuildIn(container);
}

void TMenuItem::UpdateAction()
{
    if (!FAction) return;
    FAction->setText(QString::fromStdString(FCaption));
    // Only a checked entry is made checkable, so an unchecked one shows no mark at all.
    FAction->setCheckable(FChecked);
    FAction->setChecked(FChecked);
    FAction->setEnabled(FEnabled);
    FAction->setVisible(FVisible);
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    // A menu hands the item to its root; an item takes it as a child; any other parent throws.
    if (auto* menu = dynamic_cast<TMainMenu*>(parent)) menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
    else throw std::invalid_argument("a menu item must stand inside a menu");
}
