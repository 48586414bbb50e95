// A second, small board of its own, read through the same description
// loader as the real one: a calibration circle and a linked pair that share
// one panel, over a tiny picture. Nothing in the circles knows this board.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "circleboard.h"
#include "setupctrls/radiopanel.h"
#include "support/besidethistest.h"

#ifndef QK_SMALL_BOARD
#error "QK_SMALL_BOARD must name the small board's description"
#endif

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream file(path);
    EXPECT_TRUE(file) << "cannot read " << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct TSmallBoard {
    TForm form{nullptr};

    TSmallBoard()
    {
        form.LoadFromDescription(ReadText(BesideThisTest(QK_SMALL_BOARD)));
        shot = uitest::ShowAndPaint(form);
    }
    TBoardHighlight* Circle(const char* name) const { return static_cast<TBoardHighlight*>(form.FindComponent(name)); }
    TWinControl& Image() const { return *static_cast<TWinControl*>(form.FindComponent("Image1")); }

    QImage shot;
};

TEST(SmallBoard, AddsItsOwnKindMenusWithOneEntryForTheLinkedPair)
{
    TSmallBoard board;
    auto* menu = static_cast<TMainMenu*>(board.form.FindComponent("Menu1"));
    EXPECT_EQ(TCircleBoard::Captions(*menu->Items()), (std::vector<std::string>{"&File", "&Settings", "&Calibration"}));
    EXPECT_EQ(board.form.FindComponent("TrimPot1")->ClassName(), "TMenuItem");
    EXPECT_EQ(board.form.FindComponent("Pins1")->ClassName(), "TMenuItem");
    EXPECT_EQ(board.form.FindComponent("Pins2"), nullptr);
    EXPECT_EQ(board.Circle("RightPinsHighlight")->RadioPanel(), board.form.FindComponent("PinsPanel"))
        << "linked circles share their panel";
}

TEST(SmallBoard, PaintsTheCalibrationRingRedOverThePicture)
{
    TSmallBoard board;
    // The trim circle is 40 x 40 at (10, 10) on an image at (40, 30); its
    // ring peaks at 0.875 of its half width right of the centre.
    const QRgb ring = board.shot.pixel(40 + 10 + 37, 30 + 10 + 20);
    EXPECT_GT(qRed(ring), qGreen(ring) + 60);
    EXPECT_GT(qRed(ring), qBlue(ring) + 60);
}

TEST(SmallBoard, ThePointerOnOneOfThePairLightsBoth)
{
    TSmallBoard board;
    uitest::MovePointerTo(uitest::OnScreen(board.Image(), 125, 55));
    EXPECT_TRUE(board.Circle("RightPinsHighlight")->Hovered());
    EXPECT_TRUE(board.Circle("LeftPinsHighlight")->Hovered());
    EXPECT_FALSE(board.Circle("TrimHighlight")->Hovered());
}

} // namespace
