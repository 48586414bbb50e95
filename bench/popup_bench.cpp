// The time from the pointer entering a circle until its popup is on the
// screen and painted: the first opening, which builds the window, and a
// later one, which shows it again. The floor is a bare Qt tool window of
// the same size, created and shown and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "app/template.h"
#include "gui/forms/application.h"
#include "setupctrls/popupform.h"

namespace {

std::unique_ptr<TMainForm> ShownForm()
{
    auto form = std::make_unique<TMainForm>(Application);
    form->Show();
    QApplication::processEvents();
    return form;
}

// Until the popup has been painted, as the user would see it.
void OpenAndPaint(TBoardHighlight& circle)
{
    circle.Perform(CM_MOUSEENTER, 0, 0);
    while (circle.Popup() && circle.Popup()->AwaitsPaint()) QApplication::processEvents();
}

void PopupFirstOpening(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = ShownForm();
        state.ResumeTiming();
        OpenAndPaint(*form->BaseHighlight);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PopupFirstOpening)->Unit(benchmark::kMillisecond);

void PopupLaterOpening(benchmark::State& state)
{
    auto form = ShownForm();
    OpenAndPaint(*form->BaseHighlight);
    for (auto _ : state) {
        state.PauseTiming();
        form->BaseHighlight->Popup()->Close();
        QApplication::processEvents();
        state.ResumeTiming();
        OpenAndPaint(*form->BaseHighlight);
    }
}
BENCHMARK(PopupLaterOpening)->Unit(benchmark::kMillisecond);

void BareToolWindowFloor(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget window(nullptr, Qt::Tool);
        window.resize(192, 262);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BareToolWindowFloor)->Unit(benchmark::kMillisecond);

} // namespace
