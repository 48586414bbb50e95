#pragma once
// Names for the rows of a table of cases run as a parameterised test, made
// from each row's own description, so that every row runs, filters and
// fails under its own name: "Ctrl+H is Backspace" runs as
// .../CtrlHIsBackspace. Google Test refuses two rows of one table that come
// out the same.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace rowname {

// The description as a test name: its words joined, each begun in upper
// case; an apostrophe joins the letters around it ("popup's" is "Popups").
inline std::string TestName(std::string_view description)
{
    std::string name;
    bool wordStarts = true;
    for (const char c : description) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte)) {
            name += wordStarts ? static_cast<char>(std::toupper(byte)) : c;
            wordStarts = false;
        } else if (c != '\'') {
            wordStarts = true;
        }
    }
    return name;
}

// The name generator for a table whose rows say what they are in `name`.
struct ByName {
    template <class TCase> std::string operator()(const ::testing::TestParamInfo<TCase>& info) const
    {
        return TestName(info.param.name);
    }
};

} // namespace rowname
