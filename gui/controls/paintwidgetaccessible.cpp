#include "gui/controls/paintwidgetaccessible.h"

#include <algorithm>

#include "gui/controls/graphiccontrol.h"
#include "gui/controls/paintwidget.h"
#include "gui/controls/wincontrol.h"
#include "gui/controls/windowlessaccessible.h"

namespace {

// The widget's property that names the interface holding its parts, so
// that a control leaving finds it without making one.
constexpr const char* kPartsOwnerId = "qkAccessiblePartsOwner";

} // namespace

TPaintWidgetAccessible::TPaintWidgetAccessible(TPaintWidget* widget) : QAccessibleWidget(widget) {}

// Qt deletes this with the widget or as the program ends; a part Qt
// deleted first is passed over, and so is whatever took its id since.
TPaintWidgetAccessible::~TPaintWidgetAccessible()
{
    for (const auto& [control, id] : FParts)
        if (Kept(id, control)) QAccessible::deleteAccessibleInterface(id);
}

TPaintWidgetAccessible* TPaintWidgetAccessible::WithParts(QWidget& widget)
{
    const auto id = widget.property(kPartsOwnerId);
    if (!id.isValid()) return nullptr;
    auto* owner = dynamic_cast<TPaintWidgetAccessible*>(QAccessible::accessibleInterface(id.toUInt()));
    return owner && owner->widget() == &widget ? owner : nullptr;
}

TWindowlessAccessible* TPaintWidgetAccessible::Kept(QAccessible::Id id, const TControl* control) const
{
    auto* part = dynamic_cast<TWindowlessAccessible*>(QAccessible::accessibleInterface(id));
    return part && part->Shows(widget(), control) ? part : nullptr;
}

TWindowlessAccessible* TPaintWidgetAccessible::Part(TControl& control) const
{
    if (const auto it = FParts.find(&control); it != FParts.end())
        if (auto* kept = Kept(it->second, &control)) return kept;
    auto* made = new TWindowlessAccessible(Widget(), control);
    FParts[&control] = QAccessible::registerAccessibleInterface(made);
    widget()->setProperty(kPartsOwnerId, QAccessible::uniqueId(const_cast<TPaintWidgetAccessible*>(this)));
    return made;
}

void TPaintWidgetAccessible::ForgetPart(const TControl& control)
{
    const auto it = FParts.find(&control);
    if (it == FParts.end()) return;
    const QAccessible::Id id = it->second;
    FParts.erase(it);
    auto* part = Kept(id, &control);
    if (!part) return;
    part->AnnounceComing(QAccessible::ObjectDestroyed);
    QAccessible::deleteAccessibleInterface(id);
}

TPaintWidget& TPaintWidgetAccessible::Widget() const { return *static_cast<TPaintWidget*>(widget()); }

TWinControl* TPaintWidgetAccessible::Control() const { return TWinControl::FromHandle(widget()); }

std::vector<TControl*> TPaintWidgetAccessible::Windowless() const
{
    std::vector<TControl*> shown;
    const auto* control = Control();
    if (!control) return shown;
    for (int i = 0; i < control->ControlCount(); ++i) {
        auto* child = control->Controls(i);
        if (!dynamic_cast<TWinControl*>(child) && TWindowlessAccessible::Exposed(*child)) shown.push_back(child);
    }
    return shown;
}

int TPaintWidgetAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + static_cast<int>(Windowless().size());
}

QAccessibleInterface* TPaintWidgetAccessible::child(int index) const
{
    const int windowed = QAccessibleWidget::childCount();
    if (index < windowed) return QAccessibleWidget::child(index);
    const auto windowless = Windowless();
    const auto at = static_cast<std::size_t>(index - windowed);
    return at < windowless.size() ? Part(*windowless[at]) : nullptr;
}

int TPaintWidgetAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* part = dynamic_cast<const TWindowlessAccessible*>(child);
    if (!part) return QAccessibleWidget::indexOfChild(child);
    const auto windowless = Windowless();
    const auto it = std::find(windowless.begin(), windowless.end(), part->Control());
    if (!part->Control() || it == windowless.end()) return -1;
    return QAccessibleWidget::childCount() + static_cast<int>(it - windowless.begin());
}

QAccessibleInterface* TPaintWidgetAccessible::childAt(int x, int y) const
{
    const QPoint point(x, y);
    for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i) {
        auto* child = QAccessibleWidget::child(i);
        if (child && child->isValid() && child->rect().contains(point)) return child;
    }
    const QPoint local = widget()->mapFromGlobal(point);
    const auto windowless = Windowless();
    for (auto it = windowless.rbegin(); it != windowless.rend(); ++it)
        if ((*it)->BoundsRect().Contains({local.x(), local.y()})) return Part(**it);
    return nullptr;
}

QAccessibleInterface* TPaintWidgetAccessible::focusChild() const
{
    const auto* control = Control();
    auto* focused = control && widget()->hasFocus() ? control->FocusedGraphic() : nullptr;
    if (focused && TWindowlessAccessible::Exposed(*focused)) return Part(*focused);
    return QAccessibleWidget::focusChild();
}

QAccessible::Role TPaintWidgetAccessible::role() const
{
    const auto* control = Control();
    const auto otherwise = QAccessibleWidget::role();
    return control ? TWindowlessAccessible::QtRole(control->AccessibleRole(), otherwise) : otherwise;
}
