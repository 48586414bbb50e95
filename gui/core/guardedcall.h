#pragma once
#include <exception>
#include <functional>

// Work that the platform calls into (an event, a paint, a timer) runs
// guarded: an exception escaping it goes to the error display that the
// application installed, and the program goes on.
using TErrorDisplay = std::function<void(const std::exception& error)>;
void SetErrorDisplay(TErrorDisplay display);

void RunGuarded(const std::function<void()>& work);
