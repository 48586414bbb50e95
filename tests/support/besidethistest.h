// The files a test runs or reads, found from the test executable's own
// place: the build names each one relative to the executable's folder, so
// that no compile line carries an absolute path and a compiler cache serves
// a checkout in any folder.
#pragma once

#include <filesystem>
#include <string>

inline std::string BesideThisTest(const char* relativePath)
{
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    return (executable.parent_path() / relativePath).lexically_normal().string();
}
