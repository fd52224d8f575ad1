/*
 * Wraps a parsed nlohmann document in views whose lookups give either a value or an absent result.
 * Parsing creates one shared document, and each view taken from it pairs a share in its ownership
 * with a raw pointer to a node inside. Lookups can be chained without checks between them, because
 * an absent view has a null node and fails the type test of the next call.
 */
#include "engine/io/json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace engine {

using Doc = nlohmann::ordered_json;

Json Json::parse(std::string_view text) {
    // No exceptions: a malformed text gives a "discarded" value.
    auto doc = std::make_shared<Doc>(Doc::parse(text.begin(), text.end(), nullptr, false));
    if (doc->is_discarded()) return {};
    // Taken before the move, since the order in which call arguments are evaluated is not fixed
    // and `doc` may already be empty.
    const Doc* root = doc.get();
    return Json(std::move(doc), root);
}

Json Json::load(const std::filesystem::path& path) {
    std::error_code ec;
    // With `ec`, a failing status query reads as "not a regular file" instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return {};
    std::optional<std::string> text = read_file(path);
    if (!text) {
        log_once("io", "cannot read " + path.string());
        return {};
    }
    Json doc = parse(*text);
    // A file holding just `null` does exist here: its node is a JSON null, not a null pointer.
    if (!doc.exists()) log_once("io", "not JSON, its values are not used: " + path.string());
    return doc;
}

bool Json::is_object() const {
    return node_ && node_->is_object();
}
bool Json::is_array() const {
    return node_ && node_->is_array();
}

Json Json::operator[](std::string_view key) const {
    if (!is_object()) return {};
    auto it = node_->find(key);
    if (it == node_->end()) return {};
    // The child takes a share in the document, so it stays valid after the parent view is gone.
    return Json(doc_, &*it);
}

Json Json::operator[](size_t index) const {
    if (!is_array() || index >= node_->size()) return {};
    return Json(doc_, &(*node_)[index]);
}

size_t Json::length() const {
    return is_array() || is_object() ? node_->size() : 0;
}

std::vector<std::string> Json::keys() const {
    std::vector<std::string> out;
    if (!is_object()) return out;
    for (auto it = node_->begin(); it != node_->end(); ++it) out.push_back(it.key());
    return out;
}

std::optional<double> Json::number() const {
    if (!node_ || !node_->is_number()) return std::nullopt;
    // Integers are converted too; beyond 2^53 they may lose their last digits.
    double v = node_->get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> Json::size() const {
    std::optional<double> v = number();
    if (v && *v > 0) return v;
    return std::nullopt;
}

std::optional<std::string> Json::string() const {
    if (!node_ || !node_->is_string()) return std::nullopt;
    return node_->get<std::string>();
}

std::optional<bool> Json::boolean() const {
    if (!node_ || !node_->is_boolean()) return std::nullopt;
    return node_->get<bool>();
}

}  // namespace engine
