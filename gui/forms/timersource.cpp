/*
 * Holds the program's single timer source in a function-local static, and creates a Qt source on
 * first use when none has been put in place.
 */
#include "gui/forms/timersource.h"

#include "gui/forms/qttimersource.h"

namespace {

std::unique_ptr<TTimerSource>& Installed()
{
    static std::unique_ptr<TTimerSource> source;
    return source;
}

} // namespace

TTimerSource& TTimerSource::Current()
{
    if (!Installed()) Installed() = std::make_unique<TQtTimerSource>();
    return *Installed();
}

std::unique_ptr<TTimerSource> TTimerSource::Replace(std::unique_ptr<TTimerSource> source)
{
    // Replacing with null leaves no source, and the next Current creates a Qt one again.
    std::swap(Installed(), source);
    return source;
}
