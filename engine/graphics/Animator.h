#pragma once
#include <map>
#include <string>

#include "engine/world/Component.h"

namespace engine {

// Named boolean parameters that drive an object's animation states.
class Animator : public Component {
public:
    void SetBool(const std::string& name, bool value) { parameters_[name] = value; }
    bool GetBool(const std::string& name) const {
        auto found = parameters_.find(name);
        return found != parameters_.end() && found->second;
    }

private:
    std::map<std::string, bool> parameters_;
};

}  // namespace engine
