// The help and support windows as built in code: their controls, their
// geometry, and the help window's growth with the screen.
#include <gtest/gtest.h>

#include <memory>

#include "setupctrls/helpform.h"
#include "setupctrls/techform.h"

namespace {

TEST(HelpWindow, IsBuiltHiddenAboveTheMainWindowWithItsThreeControls)
{
    // The help form is built hidden, stays on top, and is placed at the centre of the main form.
    THelpForm form(nullptr);
    EXPECT_EQ(form.Name(), "HelpForm");
    EXPECT_EQ(form.Caption(), "Instructions for Settings utility");
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.FormStyle(), fsStayOnTop);
    EXPECT_EQ(form.Position(), poMainFormCenter);

    const TLabel& label = *form.HelpLabel;
    EXPECT_EQ(label.Name(), "HelpLabel");
    EXPECT_EQ(label.Caption(), "How to use this program");
    EXPECT_EQ(label.Align(), alTop);
    EXPECT_EQ(label.Alignment(), taCenter);
    EXPECT_EQ(form.HelpLabel->Font().Name(), "Verdana");
    EXPECT_EQ(form.HelpLabel->Font().Size(), 12);
    EXPECT_EQ(form.HelpLabel->Font().Style(), TFontStyles(fsBold));

    const TRichEdit& rich = *form.HelpRich;
    EXPECT_EQ(rich.Name(), "HelpRich");
    EXPECT_TRUE(rich.ReadOnly());
    EXPECT_EQ(rich.ScrollBars(), ssVertical);
    EXPECT_EQ(rich.Color(), TColor(0xDDDDDD));

    const TButton& start = *form.StartButton;
    EXPECT_EQ(start.Name(), "StartButton");
    EXPECT_EQ(start.Caption(), "Start");
    EXPECT_TRUE(start.Default());
    EXPECT_TRUE(start.Cancel());
    EXPECT_EQ(start.TabOrder(), 0);
    // Each of the three controls is owned by the form itself, not by another control.
    for (const TComponent* control : {static_cast<const TComponent*>(&label), static_cast<const TComponent*>(&rich),
                                      static_cast<const TComponent*>(&start)})
        EXPECT_EQ(control->Owner(), &form) << control->Name();
}

TEST(HelpWindow, ClosesAroundItsControlsWithAMarginAndTheButtonInTheMiddle)
{
    THelpForm form(nullptr);
    EXPECT_EQ(form.ClientWidth(), 305);
    // The layout stacks vertically: the text starts at 24 and ends at 24 + 73 = 97, the button
    // spans 105 to 130, and the client height is 130 + 8 = 138.
    EXPECT_EQ(form.ClientHeight(), 138); // the controls reach 130, and 8 below
    EXPECT_EQ(form.HelpLabel->BoundsRect(), Bounds(0, 0, 305, form.HelpLabel->Height()));
    EXPECT_EQ(form.HelpRich->BoundsRect(), Bounds(0, 24, 305, 73));
    // The button's left of 66 is (305 - 173) / 2, which centres it.
    EXPECT_EQ(form.StartButton->BoundsRect(), Bounds(66, 105, 173, 25));
    EXPECT_EQ(form.HelpRich->Anchors(), TAnchors(akLeft | akTop | akRight | akBottom));
    // The text box follows all four edges, while the button is anchored only at the bottom, so it
    // keeps its offset from the bottom and its share of the width.
    EXPECT_EQ(form.StartButton->Anchors(), TAnchors(akBottom));
}

struct ScreenCase {
    int screenWidth, screenHeight;
    int clientWidth, clientHeight;
};

// The cases fit a ratio equal to the smaller of width / 800 and height / 450, raised to at least
// 1, applied to 305 x 138 and rounded. For example, 2000 x 675 gives min(2.5, 1.5) = 1.5, and 1000
// x 450 gives min(1.25, 1.0) = 1.0.
const ScreenCase kScreens[] = {
    {1024, 768, 390, 177},  // 1.28: 390.4 x 176.64
    {1920, 1080, 732, 331}, // 2.4: 732 x 331.2
    {1280, 1024, 488, 221}, // 1.6: 488 x 220.8
    {800, 600, 305, 138},   // 1.0
    {640, 480, 305, 138},   // 0.8 is raised to 1.0: never smaller
    {1000, 450, 305, 138},  // the smaller ratio wins
    {2000, 675, 458, 207},  // 1.5: 457.5 and 207 exactly; the half goes to the even 458
};

TEST(HelpWindow, GrowsWithTheScreenTheTextAlongAndTheButtonInTheBottomMiddle)
{
    for (const auto& c : kScreens) {
        SCOPED_TRACE(::testing::Message() << c.screenWidth << "x" << c.screenHeight);
        THelpForm form(nullptr);
        form.ScaleToScreen(c.screenWidth, c.screenHeight);
        EXPECT_EQ(form.ClientWidth(), c.clientWidth);
        EXPECT_EQ(form.ClientHeight(), c.clientHeight);
        // The text box takes the whole growth, while the button moves down by dh and across by
        // half of dw. For 1024 x 768, dw = 85 and dh = 39, which puts the button at 66 + 42 = 108,
        // 144.
        const int dw = c.clientWidth - 305, dh = c.clientHeight - 138;
        EXPECT_EQ(form.HelpRich->BoundsRect(), Bounds(0, 24, 305 + dw, 73 + dh));
        EXPECT_EQ(form.StartButton->BoundsRect(), Bounds(66 + dw / 2, 105 + dh, 173, 25));
        EXPECT_EQ(form.HelpLabel->Font().Size(), 12) << "fonts keep their size";
    }
}

TEST(SupportWindow, IsBuiltHiddenWithTheTextBoxAtTheOriginAndTheButtonInTheBottomMiddle)
{
    TTechForm form(nullptr);
    EXPECT_EQ(form.Name(), "TechForm");
    EXPECT_EQ(form.Caption(), "Technical Support");
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.FormStyle(), fsStayOnTop);
    // Unlike the help window, the support window uses the default position rather than centring on
    // the main form.
    EXPECT_EQ(form.Position(), poDefaultPosOnly);
    EXPECT_EQ(form.ClientWidth(), 305);
    EXPECT_EQ(form.ClientHeight(), 122);

    EXPECT_EQ(form.TechMemo->Name(), "TechMemo");
    EXPECT_TRUE(form.TechMemo->ReadOnly());
    EXPECT_EQ(form.TechMemo->ScrollBars(), ssVertical);
    // The memo ends at 89 and the button spans 97 to 122, the client height, so no margin is left
    // below the button.
    EXPECT_EQ(form.TechMemo->BoundsRect(), Bounds(0, 0, 305, 89));
    EXPECT_EQ(form.TechMemo->Anchors(), TAnchors(akLeft | akTop | akRight | akBottom));

    EXPECT_EQ(form.CloseButton->Name(), "CloseButton");
    EXPECT_EQ(form.CloseButton->Caption(), "Close");
    EXPECT_TRUE(form.CloseButton->Cancel());
    EXPECT_FALSE(form.CloseButton->Default());
    EXPECT_EQ(form.CloseButton->TabOrder(), 0);
    // The left of 116 is (305 - 73) / 2.
    EXPECT_EQ(form.CloseButton->BoundsRect(), Bounds(116, 97, 73, 25));
    EXPECT_EQ(form.CloseButton->Anchors(), TAnchors(akBottom));
}

TEST(SupportWindow, KeepsItsTextAsLinesWithTheEmptyLineBetweenTheParagraphs)
{
    TTechForm form(nullptr);
    // Each CRLF ends a line, so the doubled CRLF yields an empty line between the two parts.
    form.SetSupportText("First part.\r\n\r\nSecond part.");
    EXPECT_EQ(form.TechMemo->Lines().Lines(), (std::vector<std::string>{"First part.", "", "Second part."}));
}

} // namespace
