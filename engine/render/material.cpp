/*
 * Scans a shader's source for its uniform declarations and keeps them as a table from name to
 * type, which Material::set consults to warn about names the shader lacks. Shaders loaded by path
 * go through a cache inside Shader::load, and a new one, found or missing, is built by
 * from_source. A material stores a value whether or not its name is declared, so values may be set
 * before a shader is attached.
 */
#include "engine/render/material.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/paths.h"

namespace engine {

namespace {
bool word_char(char c) {
    // The cast matters: std::isalnum is undefined for the negative values a plain char can hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The words of the source, with ';' as a word of its own; comments are skipped.
std::vector<std::string> words(const std::string& src) {
    std::vector<std::string> out;
    for (size_t i = 0; i < src.size();) {
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i);
            if (i == std::string::npos) break;
            i += 2;
        } else if (word_char(src[i])) {
            size_t j = i;
            while (j < src.size() && word_char(src[j])) ++j;
            out.push_back(src.substr(i, j - i));
            i = j;
        } else {
            // Braces are kept so that declared_parameters can track depth. Other punctuation
            // vanishes, so "uniform float a[4];" gives "4" where the ';' is expected and is not
            // recorded.
            if (src[i] == ';' || src[i] == '{' || src[i] == '}') out.emplace_back(1, src[i]);
            ++i;
        }
    }
    return out;
}

// Top-level "uniform <type> <name> ;" declarations.
std::map<std::string, std::string, std::less<>> declared_parameters(const std::string& src) {
    std::map<std::string, std::string, std::less<>> out;
    auto w = words(src);
    int depth = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        if (w[i] == "{") ++depth;
        if (w[i] == "}") --depth;
        if (depth == 0 && w[i] == "uniform" && i + 3 < w.size() && w[i + 3] == ";")
            out[w[i + 2]] = w[i + 1];
    }
    return out;
}
}  // namespace

std::shared_ptr<Shader> Shader::from_source(std::string source, std::string name) {
    auto s = std::shared_ptr<Shader>(new Shader());
    s->name_ = std::move(name);
    // Has to read the source before the next line moves it away.
    s->params_ = declared_parameters(source);
    s->source_ = std::move(source);
    return s;
}

std::shared_ptr<Shader> Shader::load(std::string_view resource_path) {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> cache;
    std::string path(resource_path);
    // The size test keeps the unsigned subtraction from wrapping. A path with and without the
    // suffix ends up as one cache key.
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
    // An unusable shader is left out because a missing file has an empty table, and each name
    // would be reported.
    if (shader_ && shader_->is_usable() && !shader_->parameters().count(name))
        log_once("render", "shader " + shader_->name() + " has no parameter " + std::string(name));
    values_[std::string(name)] = std::move(value);
}

const Material::Value* Material::get(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
