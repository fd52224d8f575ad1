#include "engine/render/material.h"

#include <map>
#include <regex>

#include "engine/core/log.h"
#include "engine/io/paths.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::map<std::string, std::string, std::less<>> declared_parameters(const std::string& src) {
    static const std::regex decl(R"(\buniform\s+(\w+)\s+(\w+)\s*;)");
    std::map<std::string, std::string, std::less<>> out;
    for (auto it = std::sregex_iterator(src.begin(), src.end(), decl); it != std::sregex_iterator();
         ++it)
        out[(*it)[2].str()] = (*it)[1].str();
    return out;
}
}  // namespace

std::shared_ptr<Shader> Shader::from_source(std::string source, std::string name) {
    auto s = std::shared_ptr<Shader>(new Shader());
    s->name_ = std::move(name);
    s->params_ = declared_parameters(source);
    s->source_ = std::move(source);
    return s;
}

std::shared_ptr<Shader> Shader::load(std::string_view resource_path) {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> cache;
    std::string path(resource_path);
    if (path.size() < 5 || path.compare(path.size() - 5, 5, ".glsl") != 0) path += ".glsl";
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::ifstream in(Paths::resource(path));
    std::shared_ptr<Shader> shader;
    if (!in) {
        log_once("render", "missing shader: " + path);
        shader = from_source("", path);
        shader->usable_ = false;
    } else {
        std::stringstream text;
        text << in.rdbuf();
        shader = from_source(text.str(), path);
    }
    cache.emplace(path, shader);
    return shader;
}

void Material::set(std::string_view name, Value value) {
    if (shader_ && shader_->is_usable() && !shader_->parameters().count(name))
        log_once("render", "shader " + shader_->name() + " has no parameter " + std::string(name));
    values_[std::string(name)] = std::move(value);
}

const Material::Value* Material::get(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
