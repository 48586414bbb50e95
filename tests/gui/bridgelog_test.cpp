// The bridge's log: silent unless asked for, and then naming each message
// with the control it reaches, or that it could not reach.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>
#include <memory>

#include "gui/bridge/delivery.h"
#include "gui/controls/custompanel.h"
#include "gui/forms/form.h"
#include "support/uitest.h"

namespace {

QStringList GLogged; // what the bridge's category wrote while a test listened

void NoteBridgeLines(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    if (QLatin1String(context.category) == QLatin1String("qk.bridge")) GLogged << text;
}

// A shown form holding the panel Spot, with the pointer off it; the log is
// listened to from here on, under the rules given.
struct TLoggedPointer {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TCustomPanel* spot = new TCustomPanel(form.get());
    QtMessageHandler previous = nullptr;

    explicit TLoggedPointer(const QString& rules)
    {
        uitest::MovePointerTo({5, 5});
        form->SetBounds(100, 100, 300, 200);
        spot->SetName("Spot");
        spot->SetParent(form.get());
        spot->SetBounds(20, 20, 60, 60);
        form->Show();
        uitest::ProcessEvents();
        GLogged.clear();
        QLoggingCategory::setFilterRules(rules);
        previous = qInstallMessageHandler(NoteBridgeLines);
    }
    ~TLoggedPointer()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }

    void PointAtSpot() { uitest::MovePointerTo(uitest::OnScreen(*form, 40, 40)); }
};

TEST(BridgeLog, NamesTheMessageAndTheControlItReachesWhenAskedFor)
{
    TLoggedPointer board("qk.bridge.debug=true");
    board.PointAtSpot();
    EXPECT_TRUE(GLogged.contains("CM_MOUSEENTER to Spot: TCustomPanel wParam 0 lParam 0"))
        << GLogged.join('\n').toStdString();
}

TEST(BridgeLog, NamesAMessageThatCannotReachItsControl)
{
    TLoggedPointer board("qk.bridge.debug=true");
    auto* windowless = new TCustomPanel(board.form.get()); // in no window yet: nothing can reach it
    windowless->SetName("Windowless");
    TMessage enter{CM_MOUSEENTER, 0, 0, 0};
    EXPECT_FALSE(Deliver(windowless, enter));
    EXPECT_TRUE(GLogged.contains(
        "CM_MOUSEENTER to Windowless: TCustomPanel dropped: the control is going away or its window has no handle"))
        << GLogged.join('\n').toStdString();
}

TEST(BridgeLog, IsSilentByDefault)
{
    TLoggedPointer board{QString()};
    board.PointAtSpot();
    EXPECT_TRUE(GLogged.isEmpty()) << GLogged.join('\n').toStdString();
}

} // namespace
