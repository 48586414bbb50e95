#pragma once
#include <stdexcept>

// The system could not give what was asked of it: a timer, a window.
class EOutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
