#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

// RTF text that cannot be read: the message names the byte offset where the
// problem lies and what is wrong there.
class TRtfError : public std::runtime_error {
public:
    TRtfError(std::size_t offset, const std::string& problem)
        : std::runtime_error("RTF text, byte " + std::to_string(offset) + ": " + problem), FOffset(offset)
    {
    }
    std::size_t Offset() const { return FOffset; }

private:
    std::size_t FOffset;
};
