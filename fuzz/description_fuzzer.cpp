// Feeds arbitrary text to the description reader, over the plain sample
// kinds, with no windows and no Qt: it must either build the components or
// report an error that names its line, never crash, hang or leak, and after
// an error nothing it made may be left.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gui/description/descriptionerror.h"
#include "support/sampleroot.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TSampleRoot::RegisterKinds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TSampleRoot root(nullptr);
    try {
        root.Load(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const TDescriptionError&) {
        if (root.ComponentCount() != 0 || !root.Children().empty() || root.Loading()) std::abort();
    }
    return 0;
}
