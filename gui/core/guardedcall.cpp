#include "gui/core/guardedcall.h"

#include <stdexcept>

namespace {

TErrorDisplay& Display()
{
    static TErrorDisplay display;
    return display;
}

void Show(const std::exception& error)
{
    if (Display()) Display()(error);
}

} // namespace

void SetErrorDisplay(TErrorDisplay display) { Display() = std::move(display); }

void RunGuarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        Show(error);
    } catch (...) {
        // Whatever was thrown, the user hears of it rather than losing it.
        Show(std::runtime_error("An unexpected error of an unknown kind occurred."));
    }
}
