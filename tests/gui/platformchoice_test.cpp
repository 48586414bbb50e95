/*
 * Checks ChoosePlatform, which picks a Qt platform from QT_QPA_PLATFORM, DISPLAY and
 * WAYLAND_DISPLAY. It also uses probes that say whether each display answers and whether Qt's
 * Wayland platform is installed, and throws a runtime_error saying why no window can show when
 * nothing fits. Each PlatformCase describes one session, and ProbesFor turns it into the four
 * functions of a TDisplayProbes that the chooser calls in place of the real environment. The rows
 * show the rules: X is chosen when it answers, and Wayland when X cannot serve and Qt has Wayland.
 * A list the user gives is kept in order with empty entries skipped, and other platforms are
 * passed through unchecked. A last test checks that an answering X display stops the chooser
 * before it asks anything about Wayland.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include "gui/forms/platformchoice.h"

namespace {

// Which of the session's displays accept a connection, and whether Qt has
// its Wayland platform.
enum TAnswers : unsigned { aNone = 0, aX = 1, aWayland = 2, aQtWayland = 4 };

// One session and what the chooser must make of it. A row with a null platform must throw, and its
// said text is then the full message.
struct PlatformCase {
    const char* name;
    const char* asked;          // QT_QPA_PLATFORM; "" when unset
    const char* display;        // DISPLAY
    const char* waylandDisplay; // WAYLAND_DISPLAY
    unsigned answers;
    const char* platform; // the choice; null when the program must refuse
    const char* said;     // a part of the notice when chosen, the whole message when refused
};

// The part of the notice that every choice of a Wayland platform must contain.
const char* const kWayland = "popups open where the desktop puts them";

// For example, "XDoesNotAnswerButWaylandDoes" sets DISPLAY to ":0" but leaves out aX, so the X
// probe stays silent and Wayland is chosen.
const PlatformCase kCases[] = {
    {"XAnswersOnAWaylandDesktop", "", ":0", "wayland-0", aX | aWayland | aQtWayland, "xcb", ""},
    {"NoXWaylandButQtWayland", "", "", "wayland-0", aWayland | aQtWayland, "wayland", kWayland},
    {"XDoesNotAnswerButWaylandDoes", "", ":0", "wayland-0", aWayland | aQtWayland, "wayland", kWayland},
    {"NeitherXWaylandNorQtWayland", "", "", "wayland-0", aWayland, nullptr,
     "no X display is set (DISPLAY is empty) and Qt's Wayland platform is not installed: install xwayland, or "
     "qt6-wayland, to show the program on this Wayland desktop"},
    {"NoDisplayAtAll", "", "", "", aQtWayland, nullptr,
     "no X display is set (DISPLAY is empty) and no Wayland display is set (WAYLAND_DISPLAY is empty)"
     ", so there is no screen to show the program on"},
    {"XDisplaySilentAndNoWayland", "", ":97", "", aQtWayland, nullptr,
     "the X display \":97\" does not answer and no Wayland display is set (WAYLAND_DISPLAY is empty)"
     ", so there is no screen to show the program on"},
    {"WaylandDisplaySilent", "", "", "wayland-9", aQtWayland, nullptr,
     "no X display is set (DISPLAY is empty) and the Wayland display \"wayland-9\" does not answer"
     ", so there is no screen to show the program on"},
    {"QtsFallbackListOnX", "xcb;wayland", ":0", "wayland-0", aX | aWayland | aQtWayland, "xcb", ""},
    {"QtsFallbackListWithoutX", "xcb;wayland", "", "wayland-0", aWayland | aQtWayland, "wayland", kWayland},
    {"UsersOrderIsKept", "wayland;xcb", ":0", "wayland-0", aX | aWayland | aQtWayland, "wayland", kWayland},
    {"WaylandPluginByName", "wayland-egl", "", "wayland-0", aWayland | aQtWayland, "wayland-egl", kWayland},
    {"OtherPlatformsAreQtsToJudge", "offscreen", "", "", aNone, "offscreen", ""},
    {"EmptyEntriesSkipped", ";;xcb", ":0", "", aX, "xcb", ""},
    {"XAskedButAbsent", "xcb", "", "wayland-0", aWayland | aQtWayland, nullptr,
     "QT_QPA_PLATFORM asks for \"xcb\", but no X display is set (DISPLAY is empty)"
     ", so there is no screen to show the program on"},
    {"WaylandAskedWithoutQtWayland", "wayland", ":0", "wayland-0", aX | aWayland, nullptr,
     "QT_QPA_PLATFORM asks for \"wayland\", but Qt's Wayland platform is not installed: install qt6-wayland to "
     "show the program on this Wayland desktop"},
    {"ListOfNothing", ";", ":0", "", aX, nullptr, "QT_QPA_PLATFORM \";\" names no platform to show the program on"},
};

// A failing row is named by its name, not its bytes.
void PrintTo(const PlatformCase& c, std::ostream* out) { *out << c.name; }

// The session of a case: its variables, and displays that answer only to
// their own names.
TDisplayProbes ProbesFor(const PlatformCase& c)
{
    // All three variables are present, some as "", so an empty variable and one missing from the
    // map both read as an empty string.
    const std::map<std::string, std::string> variables = {
        {"QT_QPA_PLATFORM", c.asked}, {"DISPLAY", c.display}, {"WAYLAND_DISPLAY", c.waylandDisplay}};
    return {[variables](const char* name) {
                const auto found = variables.find(name);
                return found == variables.end() ? std::string() : found->second;
            },
            [c](const std::string& display) { return (c.answers & aX) && display == c.display; },
            [c](const std::string& display) { return (c.answers & aWayland) && display == c.waylandDisplay; },
            [c] { return (c.answers & aQtWayland) != 0; }};
}

class PlatformChoice : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformChoice, GoesWhereWindowsCanShowOrSaysWhyNot)
{
    const PlatformCase& c = GetParam();
    try {
        const TPlatformChoice choice = ChoosePlatform(ProbesFor(c));
        // A choice made where the row expects a refusal fails here and names the platform that was
        // chosen.
        ASSERT_NE(c.platform, nullptr) << "chose " << choice.Platform;
        EXPECT_EQ(choice.Platform, c.platform);
        // An empty said text means the choice must come with no notice at all.
        if (*c.said) EXPECT_NE(choice.Notice.find(c.said), std::string::npos) << choice.Notice;
        else EXPECT_EQ(choice.Notice, "");
    } catch (const std::runtime_error& error) {
        ASSERT_EQ(c.platform, nullptr) << error.what();
        // A refusal is compared whole, unlike a notice, which only has to contain the row's text.
        EXPECT_EQ(std::string(error.what()), c.said);
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, PlatformChoice, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlatformChoiceProbes, AnXDisplayThatAnswersCostsNoLookForWayland)
{
    bool waylandAsked = false;
    // Both Wayland probes set waylandAsked, so any call to them is seen, and they answer true, so
    // a call could also change the choice.
    const TDisplayProbes probes = {[](const char* name) { return std::string(name) == "DISPLAY" ? ":0" : ""; },
                                   [](const std::string&) { return true; },
                                   [&](const std::string&) { return waylandAsked = true; },
                                   [&] { return waylandAsked = true; }};
    EXPECT_EQ(ChoosePlatform(probes).Platform, "xcb");
    EXPECT_FALSE(waylandAsked);
}

} // namespace
