/*
 * Keeps each windowed control's Qt widget in step with the control. HandleNeeded builds the widget
 * lazily, parents first, and records it in a process-wide map so that FromHandle can lead back
 * from a widget to its control; it then builds the widgets of visible children and chains their Qt
 * tab order. InsertControl, RemoveControl and MoveControl keep the child list, widget parenting
 * and stacking in step. ClientResized and AlignControls lay children out when the client size
 * changes. The focus sits either on the widget itself or on a windowless child held in
 * FFocusedGraphic.
 */
#include "gui/controls/wincontrol.h"

#include <climits>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <unordered_map>

#include "gui/controls/focusrequest.h"
#include "gui/controls/graphiccontrol.h"
#include "gui/controls/paintwidget.h"

namespace {

// Which control each live handle and client widget belongs to.
std::unordered_map<const QWidget*, TWinControl*>& HandleOwners()
{
    // A function-local static, so it exists before any control's first use. It is keyed by widget,
    // and DestroyHandle removes entries by their control.
    static std::unordered_map<const QWidget*, TWinControl*> owners;
    return owners;
}

} // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    // Set before the components go, so that RemoveControl sees Destroying() and deletes the
    // widgets of windowed children instead of unparenting them into top-level windows.
    MarkDestroying();
    // Owned components go first, while this window still stands; then the
    // children that others own, then the widget itself.
    DestroyComponents();
    while (!FControls.empty()) FControls.back()->SetParent(nullptr);
    // The loop exits only once no child is left, so this deletes just this control's own widget
    // and map entries.
    DestroyHandle();
}

int TWinControl::IndexOfControl(const TControl* control) const
{
    const auto it = std::find(FControls.begin(), FControls.end(), control);
    // -1 when the control is not a child. Otherwise this is the position of its first occurrence,
    // found by a linear search.
    return it == FControls.end() ? -1 : static_cast<int>(it - FControls.begin());
}

void TWinControl::HandleNeeded()
{
    // Creating the widget a second time is a no-op, so every caller may call this freely.
    if (FHandle) return;
    QWidget* parentWidget = nullptr;
    if (Parent()) {
        // The parent's widget must exist first, because this widget is created inside the parent's
        // client widget. The recursion climbs to the top-level control, which gets a null parent
        // widget and so becomes a window.
        Parent()->HandleNeeded();
        parentWidget = Parent()->ClientHandle();
    }
    FHandle = CreateWindowHandle(parentWidget);
    FHandle->setObjectName(QString::fromStdString(Name()));
    if (!AccessibleNameSet().empty()) FHandle->setAccessibleName(QString::fromStdString(AccessibleNameSet()));
    // Both keys are recorded, so that FromHandle answers for either widget; when ClientHandle is
    // the handle itself, this leaves one entry.
    HandleOwners()[FHandle] = this;
    HandleOwners()[ClientHandle()] = this;
    FHandle->setFont(EffectiveFont().ToQFont());
    FHandle->setEnabled(Enabled());
    // The geometry is set before HandleCreated, which may rely on it. With the last client size
    // still 0×0, a nonzero client size here also runs anchors and alignment.
    ApplyBoundsToHandle();
    FLastClientWidth = ClientWidth();
    FLastClientHeight = ClientHeight();
    HandleCreated();
    // Children come after HandleCreated, so their widgets go into a client widget that is already
    // set up.
    CreateChildHandles();
    // Only a child widget follows Visible at creation; a top-level window is not shown from here.
    if (Parent()) FHandle->setVisible(Visible());
}

// Qt's own tools, and tests, find the control's widget by its name.
void TWinControl::SetName(const std::string& value)
{
    TControl::SetName(value);
    if (FHandle) FHandle->setObjectName(QString::fromStdString(value));
}

// A widget of Qt's own names itself from its text or title unless given a
// name; a box with no label beside it needs one.
void TWinControl::SetAccessibleName(const std::string& value)
{
    TControl::SetAccessibleName(value);
    if (FHandle) FHandle->setAccessibleName(QString::fromStdString(value));
}

QWidget* TWinControl::Handle()
{
    HandleNeeded();
    return FHandle;
}

TWinControl* TWinControl::FromHandle(const QWidget* widget)
{
    const auto it = HandleOwners().find(widget);
    return it == HandleOwners().end() ? nullptr : it->second;
}

QWidget* TWinControl::CreateWindowHandle(QWidget* parentWidget) { return new TPaintWidget(this, parentWidget); }

namespace {

// Controls given no place in the tab order follow those given one, in the
// order they were inserted, as if each had taken the next free place.
int TabPlace(const TWinControl* control) { return control->TabOrder() < 0 ? INT_MAX : control->TabOrder(); }

} // namespace

TWinControl* TWinControl::FirstTabStop() const
{
    // Only windowed children are considered here; windowless ones never count.
    for (auto* child : WindowedChildrenInTabOrder())
        if (child->TabStop() && child->CanFocus()) return child;
    return nullptr;
}

std::vector<TWinControl*> TWinControl::WindowedChildrenInTabOrder() const
{
    std::vector<TWinControl*> children;
    for (auto* control : FControls)
        if (auto* child = dynamic_cast<TWinControl*>(control)) children.push_back(child);
    // stable_sort keeps the insertion order among equal places. For example, tab orders 2, -1, 0,
    // -1 give the order 0, 2, then both -1 children in the order they were inserted.
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return TabPlace(a) < TabPlace(b); });
    return children;
}

std::vector<TGraphicControl*> TWinControl::GraphicChildrenInTabOrder() const
{
    std::vector<TGraphicControl*> children;
    for (auto* control : FControls)
        if (auto* child = dynamic_cast<TGraphicControl*>(control)) children.push_back(child);
    // Sorted by Top, then by Left. Children at the same position keep their child order.
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    return children;
}

void TWinControl::CreateChildHandles()
{
    for (auto* control : FControls)
        if (auto* child = dynamic_cast<TWinControl*>(control); child && child->Visible()) child->HandleNeeded();
    std::vector<TWinControl*> tabbed = WindowedChildrenInTabOrder();
    std::erase_if(tabbed, [](const TWinControl* child) { return !child->HandleAllocated(); });
    // Children without a widget drop out. For three children a, b and c, this calls setTabOrder(a,
    // b), then setTabOrder(b, c).
    for (std::size_t i = 1; i < tabbed.size(); ++i) QWidget::setTabOrder(tabbed[i - 1]->FHandle, tabbed[i]->FHandle);
}

void TWinControl::DestroyHandle()
{
    if (!FHandle) return;
    // Depth first, so each child forgets its own map entries and deletes its widget before this
    // one goes.
    for (auto* control : FControls)
        if (auto* child = dynamic_cast<TWinControl*>(control)) child->DestroyHandle();
    // Forgotten first: whatever Qt sends while the widgets go finds no control.
    std::erase_if(HandleOwners(), [this](const auto& entry) { return entry.second == this; });
    auto* handle = FHandle;
    // Nulled before hide and delete, so that any code those calls run sees no handle here.
    FHandle = nullptr;
    handle->hide();
    delete handle;
}

// Climbs the parent chain, so a control inside a hidden or disabled container cannot take the
// focus.
bool TWinControl::CanFocus() const { return Visible() && Enabled() && (!Parent() || Parent()->CanFocus()); }

bool TWinControl::Focused() const { return FHandle && FHandle->hasFocus(); }

void TWinControl::SetFocus()
{
    // Clears the windowless focus first, so the window itself holds it once the widget gets the
    // focus.
    SetFocusedGraphic(nullptr);
    TakeFocus();
}

void TWinControl::FocusGraphic(TGraphicControl* control)
{
    SetFocusedGraphic(control);
    TakeFocus();
}

void TWinControl::TakeFocus()
{
    HandleNeeded();
    // In the active window the focus moves at once, and the handlers it
    // runs may do away with this control: touch nothing of it afterwards.
    const QPointer<QWidget> handle = FHandle;
    // The QPointer becomes null if the widget is deleted during setFocus, which the next test
    // checks before using it.
    handle->setFocus(Qt::OtherFocusReason);
    // In an inactive window setFocus does not move the focus now, so a TFocusRequestEvent is sent
    // to the widget synchronously instead.
    if (handle && !handle->isActiveWindow()) {
        TFocusRequestEvent request;
        QApplication::sendEvent(handle, &request);
    }
}

void TWinControl::SetFocusedGraphic(TGraphicControl* control)
{
    // Setting the same child again sends no KILLFOCUS/SETFOCUS pair.
    if (control == FFocusedGraphic) return;
    auto* left = FFocusedGraphic;
    FFocusedGraphic = control;
    // When the window lacks the focus, the choice is only recorded and no messages are sent.
    if (!Focused()) return;
    if (left) left->Perform(WM_KILLFOCUS);
    if (control) control->Perform(WM_SETFOCUS);
}

void TWinControl::InsertControl(TControl* control)
{
    // Appended last, so it paints last and wins the hit test in GraphicControlAt.
    FControls.push_back(control);
    if (auto* child = dynamic_cast<TWinControl*>(control)) {
        // Three cases follow. If both widgets exist, the child's widget is reparented. If only the
        // child has one, it is destroyed, because there is nothing to hold it. If only this
        // control has one, the child's widget is created when the child is visible.
        if (child->FHandle && FHandle) {
            child->FHandle->setParent(ClientHandle());
            child->ApplyBoundsToHandle();
            child->FHandle->setVisible(child->Visible());
        } else if (child->FHandle) {
            child->DestroyHandle();
        } else if (FHandle && child->Visible()) {
            child->HandleNeeded();
        }
    }
    // Only an aligned control changes the layout of its siblings.
    if (control->Align() != alNone) AlignControls();
    control->Invalidate();
    control->AnnounceAccessible(acShown);
}

void TWinControl::RemoveControl(TControl* control)
{
    // The area it leaves is repainted while its bounds are still known.
    if (control->Visible()) InvalidateArea(control->BoundsRect());
    // Told while it still stands here, so that screen readers take it in.
    ForgetAccessible(*control);
    std::erase(FControls, control);
    // Drops the pointer without focus messages, so it cannot dangle once the child is gone.
    if (control == FFocusedGraphic) FFocusedGraphic = nullptr;
    // A widget without parent would be a window of its own: keep it hidden
    // until the control finds a new parent. A window going away takes the
    // widgets inside it along, so their controls give them up first.
    if (auto* child = dynamic_cast<TWinControl*>(control); child && child->FHandle) {
        if (Destroying()) {
            child->DestroyHandle();
        } else {
            child->FHandle->hide();
            child->FHandle->setParent(nullptr);
        }
    }
}

void TWinControl::MoveControl(TControl* control, int index)
{
    const int from = IndexOfControl(control);
    if (from < 0) return;
    // Clamped into the list. For example, with 4 children an index of 9 becomes 3. A found control
    // means the list has at least one child, so the range is valid.
    index = std::clamp(index, 0, ControlCount() - 1);
    FControls.erase(FControls.begin() + from);
    FControls.insert(FControls.begin() + index, control);
    if (auto* child = dynamic_cast<TWinControl*>(control); child && child->FHandle) {
        // Only moves to either end restack the widget in Qt; a move to a middle index changes the
        // list order alone.
        if (index == ControlCount() - 1) child->FHandle->raise();
        else if (index == 0) child->FHandle->lower();
    }
    control->Invalidate();
}

void TWinControl::AlignControls()
{
    // Each aligned control takes a strip from what is left, in child order. For example, with a
    // client rect of 0,0 to 200,100, an alTop control of height 20 gets (0,0,200,20); an alLeft
    // control of width 50 then gets (0,20,50,80); an alClient control fills (50,20,150,80).
    TRect rest = ClientRect();
    for (auto* control : FControls) {
        // Hidden controls take no room.
        if (!control->Visible() || control->Align() == alNone) continue;
        switch (control->Align()) {
        case alTop:
            control->SetBounds(rest.Left, rest.Top, rest.Width(), control->Height());
            rest.Top += control->Height();
            break;
        case alBottom:
            control->SetBounds(rest.Left, rest.Bottom - control->Height(), rest.Width(), control->Height());
            rest.Bottom -= control->Height();
            break;
        case alLeft:
            control->SetBounds(rest.Left, rest.Top, control->Width(), rest.Height());
            rest.Left += control->Width();
            break;
        case alRight:
            control->SetBounds(rest.Right - control->Width(), rest.Top, control->Width(), rest.Height());
            rest.Right -= control->Width();
            break;
        // Every other Align value, alClient included, fills all that is left.
        default: control->SetBounds(rest.Left, rest.Top, rest.Width(), rest.Height()); break;
        }
    }
}

void TWinControl::BoundsChanged() { ApplyBoundsToHandle(); }

void TWinControl::ApplyBoundsToHandle()
{
    if (FHandle) FHandle->setGeometry(Left(), Top(), Width(), Height());
    // Runs even without a widget, so children still follow the client size.
    ClientResized();
}

void TWinControl::ClientResized()
{
    const int width = ClientWidth(), height = ClientHeight();
    // A move that keeps the size skips anchors and alignment.
    if (width == FLastClientWidth && height == FLastClientHeight) return;
    FLastClientWidth = width;
    FLastClientHeight = height;
    // Anchors are applied first; alignment then overrides the bounds of aligned children.
    for (auto* control : FControls) control->FollowAnchors(width, height);
    AlignControls();
}

void TWinControl::VisibleChanged()
{
    // Until the parent has a widget, nothing is done; the parent's CreateChildHandles later
    // creates this one.
    if (!Parent() || !Parent()->HandleAllocated()) return;
    // Hiding keeps the widget and only hides it.
    if (Visible()) HandleNeeded();
    if (FHandle) FHandle->setVisible(Visible());
}

void TWinControl::FontChanged()
{
    if (FHandle) FHandle->setFont(EffectiveFont().ToQFont());
    for (auto* control : FControls)
        if (control->ParentFont()) control->FontChanged();
    Invalidate();
}

void TWinControl::ColorChanged()
{
    for (auto* control : FControls)
        if (control->ParentColor()) control->ColorChanged();
    Invalidate();
}

TControl* TWinControl::GraphicControlAt(TPoint point) const
{
    // Searched from the last child, which paints topmost, so where children overlap the topmost
    // one wins.
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        auto* control = *it;
        // Windowed children are skipped; only windowless ones qualify.
        if (dynamic_cast<TWinControl*>(control) || !control->Visible() || !control->Enabled()) continue;
        if (control->BoundsRect().Contains(point)) return control;
    }
    return nullptr;
}

void TWinControl::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CM_ENTER: DoEnter(); break;
    case CM_EXIT: DoExit(); break;
    case WM_CHAR: {
        auto key = static_cast<TKeyChar>(message.WParam);
        KeyPress(key);
        // The handler may replace the character, so the replacement is written back into the
        // message for the caller.
        message.WParam = key;
        break;
    }
    default: TControl::WndProc(message); break;
    }
}

void TWinControl::DoEnter()
{
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit) OnExit(this);
}

void TWinControl::KeyPress(TKeyChar& key)
{
    if (OnKeyPress) OnKeyPress(this, key);
}
