/*
 * Holds the help window's expected text as one RTF string: a fixed header with font and colour
 * tables, a title and paragraphs, then an optional note, and finally the one brace that ends the
 * document.
 */
#pragma once
#include <string>

namespace fixture {

// The help window's text as the program assembles it for this board
// (VELTRIX, QK-7720, " Series"), with the multi-port note when asked.
inline std::string HelpTextRtf(bool multiPort = false)
{
    // The colour table's first entry is \cf0 (grey), so \cf1, \cf2 and \cf3 pick its yellow, blue
    // and red entries, the same colours the paragraphs name. Every paragraph ends in \par\par
    // followed by a CR LF pair.
    std::string text =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
        "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
        "\\red255\\green64\\blue64;}"
        "\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b "
        "VELTRIX QK-7720 Series"
        " Settings Program}\\par\\par\\fs24\r\n"
        "This program will help you configure the option jumpers and settings associated with this product. "
        "You should have the product in-hand when first using this program.\\par\\par\r\n"
        "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
        "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional "
        "features of the product family.\\par\\par\r\n"
        "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
        "controlling the hardware device. Run this settings program again once the card is installed. "
        "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
        "{\\cf3 calibration circles}.\\par\\par\r\n"
        "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
        "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. "
        "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n";
    // The note goes after the last paragraph and before the closing brace, so the group opened by
    // {\rtf1 still ends last.
    if (multiPort)
        text +=
            "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration options "
            "for each port are handled identically; this program only shows the setup once, but you need to "
            "perform this setup for each group of options on your device.\\par\\par\r\n";
    // This brace closes the outer group opened at the start. Without it the text is not a complete
    // RTF document.
    return text + "}";
}

} // namespace fixture
