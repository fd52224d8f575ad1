#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A read-only view into a parsed JSON document (picture metadata such as "meta.json"). A
/// missing file, malformed JSON, a missing key and a value of the wrong type all read as
/// absent, so the caller's default applies. Views are cheap to copy and keep the document alive.
class Json {
  public:
    /// An absent value.
    Json() = default;
    /// The document in a text; absent when it is not JSON.
    static Json parse(std::string_view text);
    /// The document in a file; absent when the file is missing or not JSON (the latter is
    /// reported once on standard error).
    static Json load(const std::filesystem::path& path);

    bool exists() const { return node_ != nullptr; }
    bool is_object() const;
    bool is_array() const;

    /// The member of an object; absent for anything else or a missing key.
    Json operator[](std::string_view key) const;
    /// The element of an array; absent for anything else or an index out of range.
    Json operator[](size_t index) const;
    /// The number of elements of an array or members of an object; 0 for anything else.
    size_t length() const;
    /// The keys of an object, in the document's order; empty for anything else.
    std::vector<std::string> keys() const;

    /// A finite number.
    std::optional<double> number() const;
    /// A size: a finite number greater than 0. Zero and negative sizes read as absent.
    std::optional<double> size() const;
    std::optional<std::string> string() const;
    std::optional<bool> boolean() const;

  private:
    Json(std::shared_ptr<const nlohmann::ordered_json> doc, const nlohmann::ordered_json* node)
        : doc_(std::move(doc)), node_(node) {}

    std::shared_ptr<const nlohmann::ordered_json> doc_;
    const nlohmann::ordered_json* node_ = nullptr;
};

}  // namespace engine
