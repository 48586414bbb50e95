// A program or script under test, from the path the build gave relative to
// this test executable.
#pragma once

#include <QString>

#include "support/besidethistest.h"

inline QString TestFile(const char* relativePath) { return QString::fromStdString(BesideThisTest(relativePath)); }
