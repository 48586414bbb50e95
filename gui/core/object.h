#pragma once
#include <string>

#include "gui/core/events.h"

// The root of every class of the library. Partners that must match exactly
// compare ClassName(); everything else uses dynamic_cast.
class TObject {
public:
    virtual ~TObject() = default;
    // The name of the object's own class, taken from its dynamic type, so a
    // derived class can never answer with its base's name by accident.
    const std::string& ClassName() const;
};
