#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine {

/// Maps scene paths ("scenes/level01") to the factories of their root nodes.
class SceneRegistry {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    void add(std::string path, Factory factory) { factories_[std::move(path)] = std::move(factory); }
    bool has(const std::string& path) const { return factories_.count(path) != 0; }
    /// A new root for the path, or null for an unknown path.
    std::unique_ptr<Node> make(const std::string& path) const {
        auto it = factories_.find(path);
        return it == factories_.end() ? nullptr : it->second();
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (auto& [p, f] : factories_) out.push_back(p);
        return out;
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
