/*
 * Runs, compares and hashes routine factories, by shared token for anonymous ones and by target
 * and key for the others.
 */
#include "platform/engine/RoutineFactory.h"

namespace Engine {

RoutineFactory::RoutineFactory(std::function<Routine()> aMake)
    : _make(std::move(aMake)), _token(std::make_shared<const int>(0))
{}

RoutineFactory::RoutineFactory(const void* aTarget, std::string aKey, std::function<Routine()> aMake)
    : _make(std::move(aMake)), _target(aTarget), _key(std::move(aKey))
{}

Routine RoutineFactory::operator()() const
{
    return _make ? _make() : Routine();
}

bool RoutineFactory::operator==(const RoutineFactory& aOther) const
{
    // Copies share the token pointer. An anonymous factory never equals a bound one, since just
    // one side has a token; Hash branches the same way, so equal factories hash alike.
    if (_token || aOther._token) {
        return _token == aOther._token;
    }
    return _target == aOther._target && _key == aOther._key;
}

std::size_t RoutineFactory::Hash() const
{
    if (_token) {
        return std::hash<const void*>()(_token.get());
    }
    return std::hash<const void*>()(_target) ^ (std::hash<std::string>()(_key) * 31u);
}

} // namespace Engine
