// Feeds arbitrary bytes to the RTF reader, with no Qt: it must either give a
// document whose every paragraph and run makes sense, or refuse the text
// naming a byte inside it; never crash, hang or leak.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gui/description/rtferror.h"
#include "gui/description/rtfreader.h"

namespace {

bool Sensible(const TRtfFormat& format) { return format.Size >= 1 && format.Size <= 3276; }

void CheckDocument(const TRtfDocument& document)
{
    if (document.Paragraphs.empty()) std::abort();
    for (const auto& paragraph : document.Paragraphs) {
        if (!Sensible(paragraph.Mark)) std::abort();
        for (const auto& run : paragraph.Runs)
            if (run.Text.empty() || !Sensible(run.Format)) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CheckDocument(TRtfReader(text).Read());
    } catch (const TRtfError& error) {
        if (error.Offset() > size) std::abort();
    }
    return 0;
}
