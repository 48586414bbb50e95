#include "gui/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace {

// The class's name without its namespaces: "(anonymous namespace)::TFoo"
// and "TFoo" are both TFoo.
std::string UnqualifiedName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

} // namespace

const std::string& TObject::ClassName() const
{
    // Names are made once per class; the map's entries never move.
    static std::map<std::type_index, std::string> names;
    const std::type_index type(typeid(*this));
    auto it = names.find(type);
    if (it == names.end()) it = names.emplace(type, UnqualifiedName(typeid(*this))).first;
    return it->second;
}
