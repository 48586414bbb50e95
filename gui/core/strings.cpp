#include "gui/core/strings.h"

#include <algorithm>

void TStrings::Add(const std::string& line)
{
    FLines.push_back(line);
    Changed();
}

void TStrings::Clear()
{
    if (FLines.empty()) return;
    FLines.clear();
    Changed();
}

void TStrings::Assign(const TStrings& other)
{
    if (&other == this) return;
    SetLines(other.FLines);
}

void TStrings::SetLines(std::vector<std::string> lines)
{
    FLines = std::move(lines);
    Changed();
}

void TStrings::SetText(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    SetLines(std::move(lines));
}

int TStrings::IndexOf(const std::string& line) const
{
    const auto it = std::find(FLines.begin(), FLines.end(), line);
    return it == FLines.end() ? -1 : static_cast<int>(it - FLines.begin());
}

std::string TStrings::Text() const
{
    std::string text;
    for (const auto& line : FLines) text += line + "\n";
    return text;
}

void TStrings::Changed()
{
    if (OnChange) OnChange(this);
}
