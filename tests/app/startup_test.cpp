#include <gtest/gtest.h>

#include <QEvent>
#include <QMenuBar>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/template.h"
#include "gui/forms/application.h"
#include "setupctrls/boardimage.h"
#include "support/uitest.h"

namespace {

class TCountingSupporter : public TSetupSupporter {
public:
    using TSetupSupporter::TSetupSupporter;
    int Builds = 0;

protected:
    void BuildWindows() override { ++Builds; }
};

TEST(StartUp, TheHookBuildsOnceAtTheFirstIdleMomentAndRemovesItself)
{
    TCountingSupporter supporter(nullptr);
    Application->OnIdle = [&](TObject* sender, bool& done) { supporter.AppIdle(sender, done); };
    EXPECT_EQ(supporter.Builds, 0);
    uitest::RunIdleMoment();
    EXPECT_EQ(supporter.Builds, 1);
    EXPECT_FALSE(Application->OnIdle);
    uitest::RunIdleMoment();
    EXPECT_EQ(supporter.Builds, 1);
}

TEST(StartUp, TheMainWindowInstallsTheHookWhenCreated)
{
    Application->OnIdle = nullptr;
    // Created as the program creates it: the application's main window,
    // which the supporter builds its windows on.
    TMainForm* created = nullptr;
    Application->CreateForm(created);
    const std::unique_ptr<TMainForm> form(created);
    EXPECT_TRUE(Application->OnIdle) << "FormCreate ran after the description was loaded";
    uitest::RunIdleMoment();
    EXPECT_FALSE(Application->OnIdle);
}

// What the board's widget and the menu bar hold when Qt first puts them on
// the screen.
class TFirstComposition : public QObject {
public:
    std::optional<QPoint> BoardPlace;
    std::optional<QStringList> Menus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->objectName() == "BoardImage1")
            if (!BoardPlace) BoardPlace = widget->pos();
        if (auto* bar = qobject_cast<QMenuBar*>(watched); bar && !Menus) {
            Menus.emplace();
            for (const QAction* menu : bar->actions()) Menus->append(menu->text());
        }
        return false;
    }
};

// The board centres itself and the circles add their menus at their first
// paint; none of that may wait for a second frame.
TEST(StartUp, TheFirstFrameShowsTheBoardCentredAndTheKindMenus)
{
    TFirstComposition first;
    QApplication::instance()->installEventFilter(&first);
    TMainForm form(Application);
    form.SetWindowState(wsMaximized);
    uitest::ShowAndPaint(form);
    QApplication::instance()->removeEventFilter(&first);

    auto* board = static_cast<TBoardImage*>(form.FindComponent("BoardImage1"));
    ASSERT_NE(board->DesignLeft(), board->Left()) << "the board did not move: nothing to check";
    ASSERT_TRUE(first.BoardPlace.has_value());
    EXPECT_EQ(*first.BoardPlace, QPoint(board->Left(), board->Top()))
        << "first shown at " << first.BoardPlace->x() << "," << first.BoardPlace->y();
    ASSERT_TRUE(first.Menus.has_value());
    EXPECT_EQ(*first.Menus, QStringList({"&File", "&Settings", "&Options", "&Help"}));
}

} // namespace
