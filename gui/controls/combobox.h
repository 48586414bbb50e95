#pragma once
#include <memory>

#include "gui/controls/wincontrol.h"
#include "gui/core/strings.h"

class QComboBox;
class QLabel;
class QObject;

enum TComboBoxStyle : unsigned char { csDropDown, csSimple, csDropDownList };

// A drop-down combo box: an edit field with a list of items (csDropDown or
// csSimple), or a list alone (csDropDownList). OnChange fires when the user changes
// the text or picks an item; OnKeyPress sees each character typed into the
// edit field first, as an edit box's does.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;

    TStrings& Items() { return FItems; }
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    // The height of each entry of the drop-down list.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    // How many entries the drop-down list shows before it scrolls.
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int value);

    void SetAccessibleName(const std::string& value) override;

    TNotifyEvent OnChange;

protected:
    QWidget* CreateWindowHandle(QWidget* parentWidget) override;
    void HandleCreated() override;

private:
    QComboBox* Box() const;
    void ApplyStyle(QComboBox& box);
    void FillWidget();
    void UserPicked(int index);
    void UserEdited(const std::string& text);
    void Changed();
    // Screen readers take a combo box's text as its name; its own name
    // reaches them as the label of the box, a label that is never shown,
    // and as the name of the field the user types in.
    void UpdateNameHolders();
    QLabel* NameLabel() const;

    // The context of what the box hears from its widget. It goes with the
    // box, before the widget: hiding a focused widget makes Qt finish its
    // editing, and that must reach no box that is being destroyed.
    std::unique_ptr<QObject> FListener;
    TStrings FItems;
    int FItemIndex = -1;
    std::string FText;
    TComboBoxStyle FStyle = csDropDown;
    int FItemHeight = 13;
    int FDropDownCount = 8;
};
