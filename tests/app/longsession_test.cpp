// A long session of random user actions on the real main window, checking
// after every step what must always hold: the jumpers follow the address
// and the IRQ, check marks follow pinned popups, circles are lit exactly
// while hovered or open, no popup is built twice, every window stays on the
// screen. QK_SESSION_STEPS asks for a longer run, QK_SESSION_SEED for
// another seed; a failure prints the seed and the last steps.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/baseaddress.h"
#include "app/irqlevel.h"
#include "app/template.h"
#include "gui/controls/button.h"
#include "gui/forms/application.h"
#include "gui/forms/screen.h"
#include "setupctrls/manualtimersource.h"
#include "setupctrls/popupform.h"
#include "support/droplist.h"
#include "support/typing.h"
#include "support/uitest.h"

namespace {

// Reads a decimal number from the environment. An unset or empty variable gives the fallback, and
// text without leading digits gives 0, as strtoul returns.
unsigned long EnvNumber(const char* name, unsigned long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// Characters a user may type: hex digits of both cases, other letters and
// signs, blanks, Backspace, Enter, Escape and Ctrl with a letter (undo, cut,
// paste, select all among them), and a few beyond ASCII.
const std::u16string kKeys = u"0123456789abcdefABCDEFghxyzGXZ -+.,;'\"\\/!@#\b\r\x1b\x01\x03\x16\x18\x1a\x19äß€漢";

// Holds the real main window after its build, the circles on its board image, one random engine
// for all choices, and a short step log that a failure report prints.
class LongSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        uitest::LearnFrame(bsSizeToolWin);
        Application->CreateForm(FMain);
        FMain->Show();
        uitest::Snapshot(*FMain); // the first paint: the circles make their entries
        // The help window's existence marks the end of the supporter's build.
        ASSERT_TRUE(uitest::LoopUntil([&] { return FMain->SetSup->HelpForm() != nullptr; }))
            << "the supporter built its windows";
        // Every text the box takes, keys and pastes between the checks included.
        const auto change = FMain->BaseEdit->OnChange;
        // Wraps the address box's change handler. Every text that decodes updates FLastAddress
        // before the original handler runs, so the address check compares against the last valid
        // text even while the box holds an invalid one.
        FMain->BaseEdit->OnChange = [this, change](TObject* sender) {
            if (const auto decoded = DecodeBaseAddress(FMain->BaseEdit->Text())) FLastAddress = decoded->address;
            change(sender);
        };
        // Each TBoardHighlight child of the board image becomes a circle the session can act on.
        for (int i = 0; i < FMain->BoardImage1->ControlCount(); ++i)
            if (auto* circle = dynamic_cast<TBoardHighlight*>(FMain->BoardImage1->Controls(i)))
                FCircles.push_back(circle);
    }
    void TearDown() override
    {
        delete FMain;
        Application->OnIdle = nullptr;
    }

    // Uniform from 0 to count - 1; count must be at least 1, which is why the callers return early
    // on empty lists.
    int Random(int count) { return std::uniform_int_distribution<int>(0, count - 1)(FRandom); }
    template <class T> T& AnyOf(const std::vector<T*>& items)
    {
        return *items[static_cast<std::size_t>(Random(static_cast<int>(items.size())))];
    }

    // --- what the user can do ---------------------------------------------

    TBoardHighlight& AnyCircle() { return AnyOf(FCircles); }
    // The circle's middle, in board-image coordinates, turned into a screen point.
    QPoint CentreOf(TBoardHighlight& circle)
    {
        return uitest::OnScreen(*FMain->BoardImage1, circle.Left() + circle.Width() / 2,
                                circle.Top() + circle.Height() / 2);
    }
    // Parks the pointer on the screen's bottom-right pixel.
    void PointerAway() { uitest::MovePointerTo(QPoint(Screen->Width() - 1, Screen->Height() - 1)); }

    void Enter(TBoardHighlight& circle)
    {
        // Leaves the previous circle first, so at most one circle is FInside at a time; the enter
        // message follows the pointer move.
        Leave();
        Log("enter " + circle.Name());
        uitest::MovePointerTo(CentreOf(circle));
        FInside = &circle;
        circle.Perform(CM_MOUSEENTER, 0, 0);
    }
    // The pointer goes away, or onto the circle's popup when it shows.
    void Leave()
    {
        // Does nothing when no circle has been entered.
        if (!FInside) return;
        TBoardHighlight& circle = *FInside;
        FInside = nullptr;
        TForm* popup = OwnPopup(circle);
        // Half the time, when the circle's popup is visible, the pointer moves onto the popup's
        // centre instead of away; FInside is cleared either way before the leave message.
        const bool ontoPopup = popup && popup->Visible() && Random(2) == 0;
        Log("leave " + circle.Name() + (ontoPopup ? " onto its popup" : ""));
        if (ontoPopup)
            uitest::MovePointerTo(QPoint(popup->Left() + popup->Width() / 2, popup->Top() + popup->Height() / 2));
        else PointerAway();
        circle.Perform(CM_MOUSELEAVE, 0, 0);
    }
    void ClickCircle()
    {
        TBoardHighlight& circle = AnyCircle();
        Enter(circle);
        Log("click " + circle.Name());
        // Presses and releases at the circle's centre, in the circle's own coordinates, after
        // entering it as a user would.
        circle.Perform(WM_LBUTTONDOWN, 0, PointToLParam(circle.Width() / 2, circle.Height() / 2));
        circle.Perform(WM_LBUTTONUP, 0, PointToLParam(circle.Width() / 2, circle.Height() / 2));
    }
    void LeavePopup()
    {
        std::vector<TPopupForm*> shown = ShownPopups();
        if (shown.empty()) return;
        TPopupForm& popup = AnyOf(shown);
        Log("pointer leaves popup " + popup.Caption());
        // Leaves any entered circle first, so FInside is null by the time the popup loses the
        // pointer.
        Leave();
        PointerAway();
        popup.Perform(CM_MOUSELEAVE, 0, 0);
    }
    void ChooseMenuEntry()
    {
        std::vector<TMenuItem*> entries;
        const TMenuItem& bar = *FMain->MainMenu1->Items();
        // Collects every entry one level below the bar, the Help entries included, but not Exit2.
        for (int i = 0; i < bar.Count(); ++i)
            for (int j = 0; j < bar.Items(i)->Count(); ++j)
                if (bar.Items(i)->Items(j) != FMain->Exit2) entries.push_back(bar.Items(i)->Items(j));
        TMenuItem& entry = AnyOf(entries);
        Log("choose " + entry.Caption());
        entry.Click();
    }
    void PressPopupButton()
    {
        std::vector<TPopupForm*> shown = ShownPopups();
        if (shown.empty()) return;
        TPopupForm& popup = AnyOf(shown);
        // Clicks the middle of one of three buttons on the chosen popup; every shown popup must
        // own all three under these names, because the cast result is used unchecked.
        static const char* const kButtons[] = {"PreviousButton", "NextButton", "DoneButton"};
        const char* name = kButtons[Random(3)];
        Log(std::string("press ") + name + " of " + popup.Caption());
        auto& button = *static_cast<TButton*>(popup.FindComponent(name));
        uitest::ClickAt(button, button.Width() / 2, button.Height() / 2);
    }
    void CloseBox()
    {
        std::vector<TPopupForm*> shown = ShownPopups();
        if (shown.empty()) return;
        TPopupForm& popup = AnyOf(shown);
        Log("close box of " + popup.Caption());
        popup.Close();
    }
    // Typing and pasting reach the address box only while its popup shows.
    bool FocusAddressBox()
    {
        // Activates the address popup and focuses the box, processing events so that the keys
        // which follow reach it. Returns false when the popup is hidden, and the caller then does
        // nothing.
        if (!FMain->BaseHighlight->PopupShowing()) return false;
        uitest::Activate(*FMain->BaseHighlight->Popup());
        FMain->BaseEdit->SetFocus();
        uitest::ProcessEvents();
        return true;
    }
    void TypeIntoAddressBox()
    {
        if (!FocusAddressBox()) return;
        std::u16string keys;
        // One to four characters from kKeys.
        for (int n = 1 + Random(4); n > 0; --n)
            keys += kKeys[static_cast<std::size_t>(Random(static_cast<int>(kKeys.size())))];
        Log("type " + QString::fromStdU16String(keys).toStdString() + " into the address box");
        typing::Type(keys);
    }
    void PasteIntoAddressBox()
    {
        if (!FocusAddressBox()) return;
        std::u16string text;
        // Zero to eleven characters, so an empty paste can happen too.
        for (int n = Random(12); n > 0; --n)
            text += kKeys[static_cast<std::size_t>(Random(static_cast<int>(kKeys.size())))];
        Log("paste " + QString::fromStdU16String(text).toStdString() + " into the address box");
        QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
        // Half the time Ctrl+A selects everything first, so the Shift+Insert paste replaces the
        // text; otherwise the paste goes in at the caret.
        if (Random(2)) uitest::PressKey(Qt::Key_A, "\x01", Qt::ControlModifier);
        uitest::PressKey(Qt::Key_Insert, {}, Qt::ShiftModifier);
    }
    void PickIrq()
    {
        if (!FMain->IRQHighlight->PopupShowing()) return;
        auto& box = *static_cast<QComboBox*>(FMain->IRQBox->Handle());
        // Any item of the list, None included.
        const QString item = box.itemText(Random(box.count()));
        Log("pick " + item.toStdString());
        droplist::Pick(box, item);
    }
    void TypeIntoIrqBox()
    {
        if (!FMain->IRQHighlight->PopupShowing()) return;
        uitest::Activate(*FMain->IRQHighlight->Popup());
        FMain->IRQBox->SetFocus();
        uitest::ProcessEvents();
        std::u16string keys;
        // One to three characters from kKeys.
        for (int n = 1 + Random(3); n > 0; --n)
            keys += kKeys[static_cast<std::size_t>(Random(static_cast<int>(kKeys.size())))];
        Log("type " + QString::fromStdU16String(keys).toStdString() + " into the IRQ box");
        typing::Type(keys);
    }
    void ClickJumper()
    {
        std::vector<TTwoJumper*> reachable;
        // Only jumpers on a showing popup are reachable; a null first entry means that table has
        // not been filled yet.
        if (FMain->BaseHighlight->PopupShowing() && BaseJumpers[0])
            reachable.insert(reachable.end(), BaseJumpers.begin(), BaseJumpers.end());
        if (FMain->IRQHighlight->PopupShowing() && IRQJumpers[0])
            reachable.insert(reachable.end(), IRQJumpers.begin(), IRQJumpers.end());
        if (reachable.empty()) return;
        TTwoJumper& jumper = AnyOf(reachable);
        // Unnamed jumpers are logged as A plus their tag, the same way the address check names
        // them.
        Log("click jumper " + (jumper.Name().empty() ? "A" + std::to_string(jumper.Tag()) : jumper.Name()));
        // The click goes to the jumper's parent at the jumper's centre, the way a real click would
        // land.
        uitest::ClickAt(*jumper.Parent(), jumper.Left() + jumper.Width() / 2, jumper.Top() + jumper.Height() / 2);
    }
    void ShowOrHideHelpWindows()
    {
        TForm* windows[] = {FMain->SetSup->HelpForm(), FMain->SetSup->TechForm()};
        // Chooses one of the two help windows: a visible one is closed, and a hidden one is shown
        // through its own Help menu command.
        TForm& window = *windows[Random(2)];
        Log((window.Visible() ? "hide " : "show ") + window.Caption());
        if (window.Visible()) window.Close();
        else if (&window == windows[0]) FMain->Howtousethisprogram1Click(FMain->Howtousethisprogram1);
        else FMain->TechnicalSupport1Click(FMain->TechnicalSupport1);
    }
    void StartTour()
    {
        Log("start the tour");
        FMain->BoardImage1->Perform(WM_OPENFIRSTPOPUP, 0, 0);
    }
    void ResizeMainWindow()
    {
        // Width runs from 300 to the screen width - 1 and height from 200 to the screen height -
        // 1, and the position is then drawn so the window fits. On a 1024-wide screen, a 700-wide
        // window gets a left edge from 0 to 324. The screen must be wider than 300 and taller than
        // 200.
        const int width = 300 + Random(Screen->Width() - 300), height = 200 + Random(Screen->Height() - 200);
        const int left = Random(Screen->Width() - width + 1), top = Random(Screen->Height() - height + 1);
        Log("main window to " + std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(width) + "x" +
            std::to_string(height));
        FMain->SetBounds(left, top, width, height);
    }

    void Step()
    {
        // Seventeen equally likely actions; typing into the address box and clicking a jumper each
        // appear twice, so each has a chance of 2 in 17.
        const std::function<void()> actions[] = {
            [&] { Enter(AnyCircle()); },
            [&] { Leave(); },
            [&] { ClickCircle(); },
            [&] { LeavePopup(); },
            [&] { ChooseMenuEntry(); },
            [&] { PressPopupButton(); },
            [&] { CloseBox(); },
            [&] { TypeIntoAddressBox(); },
            [&] { TypeIntoAddressBox(); },
            [&] { PasteIntoAddressBox(); },
            [&] { PickIrq(); },
            [&] { TypeIntoIrqBox(); },
            [&] { ClickJumper(); },
            [&] { ClickJumper(); },
            [&] { ShowOrHideHelpWindows(); },
            [&] { StartTour(); },
            [&] { ResizeMainWindow(); },
        };
        actions[Random(static_cast<int>(std::size(actions)))]();
        // Events are processed after every action, so the checks see its effects.
        uitest::ProcessEvents();
    }

    // --- what must hold after every step ------------------------------------

    TPopupForm* OwnPopup(const TBoardHighlight& circle) const { return circle.Popup(); }
    // Collects the popups of circles whose popup is showing, in circle order.
    std::vector<TPopupForm*> ShownPopups() const
    {
        std::vector<TPopupForm*> shown;
        for (auto* circle : FCircles)
            if (circle->PopupShowing()) shown.push_back(circle->Popup());
        return shown;
    }

    std::string AddressJumpersBroken() const
    {
        if (!BaseJumpers[0]) return {};
        // Jumper A<tag> must be closed exactly when bit tag of the address is 0. For 0x220, bits 5
        // and 9 are set, so A5 and A9 must be open and every other jumper closed.
        for (const auto* jumper : BaseJumpers)
            if (jumper->Closed() != !(FLastAddress & (1u << jumper->Tag())))
                return "jumper A" + std::to_string(jumper->Tag()) + (jumper->Closed() ? " closed" : " open") +
                       " for address " + AddressText(FLastAddress) + ", the box reading '" + FMain->BaseEdit->Text() +
                       "'";
        return {};
    }
    std::string IrqJumpersBroken() const
    {
        if (!IRQJumpers[0]) return {};
        // Checks each jumper through IrqJumperClosed with the box's current index; an index of -1
        // requires every jumper to be open.
        const int index = FMain->IRQBox->ItemIndex();
        for (const auto* jumper : IRQJumpers)
            if (jumper->Closed() != IrqJumperClosed(jumper->Tag(), index))
                return "jumper " + jumper->Name() + (jumper->Closed() ? " closed" : " open") +
                       " while the IRQ box shows item " + std::to_string(index);
        return {};
    }
    std::string CheckMarksBroken() const
    {
        for (const auto* circle : FCircles) {
            // Circles without a popup yet have nothing to check.
            if (!circle->Popup()) continue;
            const TMenuItem* entry = EntryOf(*circle);
            // The entry must be checked exactly while its popup is both pinned and showing;
            // circles without a matching entry are skipped.
            const bool pinned = circle->Pinned() && circle->PopupShowing();
            if (entry && entry->Checked() != pinned)
                return "entry " + entry->Caption() + (entry->Checked() ? " checked" : " unchecked") +
                       " while its popup is" + (pinned ? "" : " not") + " pinned";
        }
        return {};
    }
    const TMenuItem* EntryOf(const TBoardHighlight& circle) const
    {
        const TMenuItem& bar = *FMain->MainMenu1->Items();
        // Matches by caption against the circle's title, outside the Help menu only; the first
        // match wins.
        for (int i = 0; i < bar.Count(); ++i)
            for (int j = 0; j < bar.Items(i)->Count(); ++j)
                if (bar.Items(i)->Items(j)->Caption() == circle.Title() && bar.Items(i) != FMain->Help1)
                    return bar.Items(i)->Items(j);
        return nullptr;
    }
    // Lit when hovered or its popup is active; a popup shows only with its
    // circle lit, and a circle stays hovered only while its popup shows or
    // the pointer has entered it.
    std::string LightsBroken() const
    {
        for (const auto* circle : FCircles) {
            const bool open = circle->PopupShowing();
            if (open && !circle->Hovered()) return circle->Name() + " is idle while its popup shows";
            // FInside is the only circle allowed to stay lit with its popup closed.
            if (circle->Popup() && !open && circle->Hovered() && circle != FInside)
                return circle->Name() + " is lit with its popup closed and the pointer elsewhere";
            // A popup that is closed must not count as active.
            if (circle->PopupActive() && !open) return circle->Name() + " counts its closed popup as active";
        }
        return {};
    }
    std::string PopupsBroken()
    {
        // Counts popup forms among all application forms by caption and tag; a second form with
        // the same key means a popup was built twice.
        std::map<std::string, int> built;
        for (int i = 0; i < Application->FormCount(); ++i)
            if (auto* popup = dynamic_cast<TPopupForm*>(Application->Forms(i)))
                if (++built[popup->Caption() + "/" + std::to_string(popup->Tag())] > 1)
                    return "popup " + popup->Caption() + " built twice";
        for (auto* circle : FCircles) {
            // Remembers each circle's first non-null popup, and any later, different pointer means
            // the circle built another; this update is why the method is not const.
            auto& first = FFirstPopup[circle];
            if (!first) first = circle->Popup();
            if (circle->Popup() != first) return circle->Name() + " built a second popup";
        }
        return {};
    }
    std::string WindowsBroken() const
    {
        for (int i = 0; i < Application->FormCount(); ++i) {
            const TForm& form = *Application->Forms(i);
            // Offscreen, no window manager places a window whose place the
            // system chooses; it stands at the platform's origin, frame and all.
            if (!form.Visible() || form.Position() == poDefaultPosOnly) continue;
            // Every other visible window must lie wholly on the screen.
            if (form.Left() < 0 || form.Top() < 0 || form.Left() + form.Width() > Screen->Width() ||
                form.Top() + form.Height() > Screen->Height())
                return "window " + form.Caption() + " at " + std::to_string(form.Left()) + "," +
                       std::to_string(form.Top()) + " " + std::to_string(form.Width()) + "x" +
                       std::to_string(form.Height()) + " leaves the screen";
        }
        return {};
    }
    std::string Broken()
    {
        // All six checks run before the first failure is picked, so PopupsBroken records popups at
        // every step; the list order decides which message is reported when several checks fail.
        for (const auto& check : {AddressJumpersBroken(), IrqJumpersBroken(), CheckMarksBroken(), LightsBroken(),
                                  PopupsBroken(), WindowsBroken()})
            if (!check.empty()) return check;
        return {};
    }

    void Log(std::string step)
    {
        // Each line carries its step number, and only the last 20 lines are kept.
        FSteps.push_back(std::to_string(FStep) + ": " + std::move(step));
        if (FSteps.size() > 20) FSteps.pop_front();
    }
    std::string Report(unsigned long seed, const std::string& broken) const
    {
        std::ostringstream out;
        // The report names the seed; setting QK_SESSION_SEED to it makes the engine draw the same
        // sequence of choices again.
        out << broken << "\nafter step " << FStep << " of the session with QK_SESSION_SEED=" << seed
            << "; the last steps:";
        for (const auto& step : FSteps) out << "\n  " << step;
        return out.str();
    }

    TManualTimers FTimers;
    TMainForm* FMain = nullptr;
    std::vector<TBoardHighlight*> FCircles;
    std::mt19937 FRandom;
    TBoardHighlight* FInside = nullptr; // the circle the pointer entered last and has not left
    unsigned FLastAddress = 0x300;      // of the last address text that parsed
    // Each circle's first popup, kept across steps for PopupsBroken.
    std::map<const TBoardHighlight*, TPopupForm*> FFirstPopup;
    std::deque<std::string> FSteps;
    unsigned long FStep = 0;
};

TEST_F(LongSession, RandomUserActionsKeepEveryWindowConsistent)
{
    const unsigned long seed = EnvNumber("QK_SESSION_SEED", 7720);
    const unsigned long steps = EnvNumber("QK_SESSION_STEPS", 3000);
    // This one seed drives every random choice in the session.
    FRandom.seed(static_cast<std::mt19937::result_type>(seed));
    for (FStep = 1; FStep <= steps; ++FStep) {
        if (FStep % 50 == 0) FTimers->Tick(); // the help window's timer, should it run
        Step();
        const std::string broken = Broken();
        // ASSERT stops the session at the first step that breaks a rule, printing the report.
        ASSERT_TRUE(broken.empty()) << Report(seed, broken);
    }
}

} // namespace
