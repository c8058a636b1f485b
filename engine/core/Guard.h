#pragma once
// Runs game code so that nothing it throws escapes into the engine: a throw is
// logged as "Exception in <what> of '<object>': <message>" (without the
// message when it is no std::exception) and the caller goes on. Behaviour
// hooks and button clicks both run through it, so every failure reads alike.
#include <functional>
#include <string>

namespace engine {

void RunGuarded(const char* what, const std::string& objectName, const std::function<void()>& body);

}  // namespace engine
