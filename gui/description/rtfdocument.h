#pragma once
#include <optional>
#include <string>
#include <vector>

#include "gui/core/color.h"

// How a stretch of RTF text looks, with the tables' indexes already looked up.
struct TRtfFormat {
    std::optional<TColor> Color; // none: the view's own text colour
    bool Bold = false;
    int Size = 24;    // in half-points
    std::string Font; // empty: the view's own face
    bool operator==(const TRtfFormat&) const = default;
};

// Text in one format, in UTF-8.
struct TRtfRun {
    std::string Text;
    TRtfFormat Format;
};

// One paragraph; Mark is the format of its end, which sets the height of an
// empty one.
struct TRtfParagraph {
    std::vector<TRtfRun> Runs;
    TRtfFormat Mark;
};

// A read RTF document: always at least one paragraph, the last being what
// follows the final \par.
struct TRtfDocument {
    std::vector<TRtfParagraph> Paragraphs;
};
