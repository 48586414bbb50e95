#include "gui/description/componentkind.h"

namespace {

std::map<std::string, std::unique_ptr<TComponentKind>>& Registry()
{
    static std::map<std::string, std::unique_ptr<TComponentKind>> kinds;
    return kinds;
}

} // namespace

TComponentKind::TComponentKind(std::string name, const TComponentKind* base, TFactory factory)
    : FName(std::move(name)), FBase(base), FFactory(std::move(factory))
{
}

TComponentKind& TComponentKind::Register(const std::string& name, const std::string& baseName, TFactory factory)
{
    const TComponentKind* base = baseName.empty() ? nullptr : Find(baseName);
    if (!baseName.empty() && !base) throw std::logic_error("kind " + name + " registered before its base " + baseName);
    auto& slot = Registry()[name];
    slot = std::make_unique<TComponentKind>(name, base, std::move(factory));
    return *slot;
}

const TComponentKind* TComponentKind::Find(const std::string& name)
{
    const auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second.get();
}

const TPropertyInfo* TComponentKind::FindProperty(const std::string& name) const
{
    if (const auto it = FProperties.find(name); it != FProperties.end()) return &it->second;
    if (!FBase) return nullptr;
    if (!FInherited) return FBase->FindProperty(name);
    // Publishing "Font" publishes Font.Name, Font.Height and the rest.
    const bool published = FInherited->contains(name) || FInherited->contains(name.substr(0, name.find('.')));
    return published ? FBase->FindDefinition(name) : nullptr;
}

bool TComponentKind::DefinesGroup(const std::string& group) const
{
    const auto it = FProperties.lower_bound(group + ".");
    if (it != FProperties.end() && it->first.starts_with(group + ".")) return true;
    return FBase && FBase->DefinesGroup(group);
}

const TPropertyInfo* TComponentKind::FindDefinition(const std::string& name) const
{
    if (const auto it = FProperties.find(name); it != FProperties.end()) return &it->second;
    return FBase ? FBase->FindDefinition(name) : nullptr;
}

TComponentKind& TComponentKind::PublishInherited(std::initializer_list<std::string> names)
{
    for (const auto& name : names)
        if (!FBase || (!FBase->FindDefinition(name) && !FBase->DefinesGroup(name)))
            throw std::logic_error("kind " + FName + " publishes " + name + ", which no base kind defines");
    FInherited.emplace(names);
    return *this;
}

TComponentKind& TComponentKind::Ignored(const std::string& name, TPropertyType type, TIdentValues idents)
{
    FProperties[name] = {name, type, std::move(idents), [](TComponent&, const TPropertyValue&) {}};
    return *this;
}
