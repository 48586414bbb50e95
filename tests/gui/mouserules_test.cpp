// What a mouse event on a control's surface means to the controls: the
// message each button's press, release and double click becomes, and the
// keys and buttons it carries as held.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <ostream>

#include "gui/bridge/mouserules.h"
#include "gui/core/messages.h"
#include "support/rowname.h"

namespace {

// One row: a Qt mouse event given by its type, the button that changed, the buttons held and the
// modifiers, together with the message and shift state MouseMessageOf and ShiftStateOf must give
// for it. A message of 0 means the event becomes no message.
struct TMouseCase {
    const char* name;
    QEvent::Type type;
    Qt::MouseButton button;   // the button that changed
    Qt::MouseButtons buttons; // the buttons held after the event
    Qt::KeyboardModifiers modifiers;
    unsigned message;
    TShiftState shift;
};

// Names a failing row by its name in the test output, not by its bytes.
void PrintTo(const TMouseCase& c, std::ostream* out) { *out << c.name; }

const auto kPress = QEvent::MouseButtonPress;
const auto kRelease = QEvent::MouseButtonRelease;
const auto kDouble = QEvent::MouseButtonDblClick;
const auto kMove = QEvent::MouseMove;
const auto kLeft = Qt::LeftButton;
const auto kRight = Qt::RightButton;
const auto kMiddle = Qt::MiddleButton;
const auto kNoButton = Qt::NoButton;
const auto kNoModifier = Qt::NoModifier;

// The rows set the rules. Only the left and right buttons have messages. A right double click
// gives a plain right press. A move always gives WM_MOUSEMOVE. The held set carries left and right
// but never middle. Shift, Ctrl and Alt are carried, and Meta is not. On a release the released
// button is no longer held, so "left release" carries 0.
const TMouseCase kMouseCases[] = {
    {"left press", kPress, kLeft, kLeft, kNoModifier, WM_LBUTTONDOWN, ssLeft},
    {"left release", kRelease, kLeft, kNoButton, kNoModifier, WM_LBUTTONUP, 0},
    {"left double click", kDouble, kLeft, kLeft, kNoModifier, WM_LBUTTONDBLCLK, ssLeft},
    {"right press", kPress, kRight, kRight, kNoModifier, WM_RBUTTONDOWN, ssRight},
    {"right release", kRelease, kRight, kNoButton, kNoModifier, WM_RBUTTONUP, 0},
    {"right double click is another right press", kDouble, kRight, kRight, kNoModifier, WM_RBUTTONDOWN, ssRight},
    {"middle press has no message", kPress, kMiddle, kMiddle, kNoModifier, 0, 0},
    {"middle release has no message", kRelease, kMiddle, kNoButton, kNoModifier, 0, 0},
    {"middle double click has no message", kDouble, kMiddle, kMiddle, kNoModifier, 0, 0},
    {"back button press has no message", kPress, Qt::BackButton, Qt::BackButton, kNoModifier, 0, 0},
    {"move with no button", kMove, kNoButton, kNoButton, kNoModifier, WM_MOUSEMOVE, 0},
    {"move with the left button held", kMove, kNoButton, kLeft, kNoModifier, WM_MOUSEMOVE, ssLeft},
    {"move with the middle button held, which is not said", kMove, kNoButton, kMiddle, kNoModifier, WM_MOUSEMOVE, 0},
    {"right press with the left held", kPress, kRight, kLeft | kRight, kNoModifier, WM_RBUTTONDOWN, ssLeft | ssRight},
    {"left release with the right still held", kRelease, kLeft, kRight, kNoModifier, WM_LBUTTONUP, ssRight},
    {"left press with Shift", kPress, kLeft, kLeft, Qt::ShiftModifier, WM_LBUTTONDOWN, ssLeft | ssShift},
    {"left press with Ctrl", kPress, kLeft, kLeft, Qt::ControlModifier, WM_LBUTTONDOWN, ssLeft | ssCtrl},
    {"left press with Alt", kPress, kLeft, kLeft, Qt::AltModifier, WM_LBUTTONDOWN, ssLeft | ssAlt},
    {"left press with Shift Ctrl and Alt", kPress, kLeft, kLeft,
     Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, WM_LBUTTONDOWN, ssLeft | ssShift | ssCtrl | ssAlt},
    {"left press with Meta, which is not said", kPress, kLeft, kLeft, Qt::MetaModifier, WM_LBUTTONDOWN, ssLeft},
};

// Runs the single test below once for each row of kMouseCases.
class MouseRules : public ::testing::TestWithParam<TMouseCase> {};

TEST_P(MouseRules, AnEventBecomesItsButtonsMessageCarryingTheKeysAndButtonsHeld)
{
    const TMouseCase& c = GetParam();
    // Every row uses the same positions; only the type, buttons and modifiers change from row to
    // row.
    const QMouseEvent event(c.type, QPointF(5, 5), QPointF(105, 105), c.button, c.buttons, c.modifiers);
    EXPECT_EQ(MouseMessageOf(event), c.message);
    EXPECT_EQ(ShiftStateOf(event), c.shift);
}

// Each row becomes its own test instance, listed by the row's name.
INSTANTIATE_TEST_SUITE_P(Events, MouseRules, ::testing::ValuesIn(kMouseCases), rowname::ByName());

} // namespace
