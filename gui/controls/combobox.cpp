/*
 * Keeps a combo box's items, chosen index and text in the control and mirrors them into a
 * QComboBox once its handle exists. FillWidget rebuilds the whole list from FItems, FItemIndex and
 * FText, while SetItemIndex and SetText change only the choice and push it to the widget with the
 * box's signals blocked. Changed, and so OnChange, runs only from UserPicked and UserEdited, which
 * the widget's activated and textEdited signals reach through FListener. UpdateNameHolders passes
 * the control's accessible name to a hidden buddy label and to the edit field.
 */
#include "gui/controls/combobox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "gui/core/guardedcall.h"

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), FListener(std::make_unique<QObject>())
{
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    FItems.OnChange = [this](TObject*) {
        // An item list that shrank past the choice leaves no choice: with index 4, cutting the
        // list to 3 items gives -1, while FText is kept.
        if (FItemIndex >= FItems.Count()) FItemIndex = -1;
        FillWidget();
    };
}

// The name label is a child of the parent widget, not of the box, so the box does not take it
// along; it is found through its buddy.
TComboBox::~TComboBox() { delete NameLabel(); }

QComboBox* TComboBox::Box() const { return static_cast<QComboBox*>(ExistingHandle()); }

QWidget* TComboBox::CreateWindowHandle(QWidget* parentWidget)
{
    auto* box = new QComboBox(parentWidget);
    // Enter in the edit field adds nothing to the widget's list, so FItems stays the only source
    // of items.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Qt sends activated only for a choice the user makes, so code that sets the index raises no
    // OnChange.
    QObject::connect(box, qOverload<int>(&QComboBox::activated), FListener.get(),
                     [this](int index) { RunGuarded([this, index] { UserPicked(index); }); });
    ApplyStyle(*box);
    return box;
}

void TComboBox::ApplyStyle(QComboBox& box)
{
    box.setMaxVisibleItems(FDropDownCount);
    const bool editable = FStyle != csDropDownList;
    // The drop-down count above is set on each call; the rest runs only when editability really
    // changes.
    if (editable == box.isEditable()) return;
    box.setEditable(editable);
    if (!editable) return;
    // The field shows what was typed and nothing more: an item completed
    // into it would stand there while the box reports no choice.
    box.setCompleter(nullptr);
    // An edit field made now is a new one: hear what the user types in it.
    if (auto* edit = box.lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, FListener.get(),
                         [this](const QString& text) { RunGuarded([this, text] { UserEdited(text.toStdString()); }); });
}

void TComboBox::SetStyle(TComboBoxStyle value)
{
    if (value == FStyle) return;
    FStyle = value;
    if (auto* box = Box()) {
        ApplyStyle(*box);
        // A new or removed edit field needs the text refilled and the name given again.
        FillWidget();
        UpdateNameHolders();
    }
}

void TComboBox::SetItemHeight(int value)
{
    if (value == FItemHeight) return;
    FItemHeight = value;
    // The item height lives in each entry's size hint, so the list is rebuilt.
    FillWidget();
}

void TComboBox::SetDropDownCount(int value)
{
    if (value == FDropDownCount) return;
    FDropDownCount = value;
    if (auto* box = Box()) ApplyStyle(*box);
}

void TComboBox::HandleCreated()
{
    FillWidget();
    UpdateNameHolders();
}

void TComboBox::SetAccessibleName(const std::string& value)
{
    TWinControl::SetAccessibleName(value);
    UpdateNameHolders();
}

// A label beside the box is what Qt reports as the box's label; hidden, it
// paints nothing. The edit field of a box the user types in is a part of
// its own to a screen reader: it takes the box's name too.
void TComboBox::UpdateNameHolders()
{
    auto* box = Box();
    // The label lives beside the box, so a box with no parent widget gets no name holders.
    if (!box || !box->parentWidget()) return;
    auto* label = NameLabel();
    const auto name = QString::fromStdString(AccessibleNameSet());
    // Set even when the name is empty, so an earlier name is cleared.
    if (auto* edit = box->lineEdit()) edit->setAccessibleName(name);
    if (name.isEmpty()) {
        delete label;
        return;
    }
    if (!label) {
        label = new QLabel(box->parentWidget());
        label->hide();
        label->setBuddy(box);
    }
    label->setText(name);
}

QLabel* TComboBox::NameLabel() const
{
    auto* box = Box();
    if (!box || !box->parentWidget()) return nullptr;
    // Only direct children are searched, as the label is made with the parent widget as its
    // parent.
    for (auto* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == box) return label;
    return nullptr;
}

void TComboBox::FillWidget()
{
    auto* box = Box();
    if (!box) return;
    const QSignalBlocker quiet(box);
    box->clear();
    for (const auto& item : FItems.Lines()) {
        box->addItem(QString::fromStdString(item));
        // The size hint asks for rows of height FItemHeight; with the default, that is 13.
        box->setItemData(box->count() - 1, QSize(0, FItemHeight), Qt::SizeHintRole);
    }
    // -1 shows no current item.
    box->setCurrentIndex(FItemIndex);
    // The edit text is set after the index, because choosing an item puts that item's text into
    // the field, and FText may match no item.
    if (box->isEditable()) box->setEditText(QString::fromStdString(FText));
}

void TComboBox::SetItemIndex(int value)
{
    // Out-of-range values mean no choice: index 7 with 3 items gives -1 and empty text.
    if (value < -1 || value >= FItems.Count()) value = -1;
    FItemIndex = value;
    FText = value >= 0 ? FItems[value] : std::string();
    if (auto* box = Box()) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(value);
        if (box->isEditable()) box->setEditText(QString::fromStdString(FText));
    }
}

void TComboBox::SetText(const std::string& value)
{
    FText = value;
    // The choice follows the text: an item equal to it becomes the chosen one.
    FItemIndex = FItems.IndexOf(value);
    if (auto* box = Box()) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(FItemIndex);
        if (box->isEditable()) box->setEditText(QString::fromStdString(value));
    }
}

void TComboBox::UserPicked(int index)
{
    FItemIndex = index;
    // An index outside FItems leaves the text empty rather than reading past the list.
    FText = index >= 0 && index < FItems.Count() ? FItems[index] : std::string();
    Changed();
}

void TComboBox::UserEdited(const std::string& text)
{
    FText = text;
    // Same matching as SetText, but this change came from the user, so OnChange fires.
    FItemIndex = FItems.IndexOf(text);
    Changed();
}

void TComboBox::Changed()
{
    if (OnChange) OnChange(this);
}
