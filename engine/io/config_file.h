#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One value of a configuration file: bool, integer, float, string, array or table. Reading a
/// value as another type gives nothing, so a wrong type in a file reads as absent.
class ConfigValue {
  public:
    using Array = std::vector<ConfigValue>;
    using Table = std::map<std::string, ConfigValue, std::less<>>;

    ConfigValue() = default;
    ConfigValue(bool v) : value_(v) {}
    ConfigValue(int v) : value_(int64_t{v}) {}
    ConfigValue(int64_t v) : value_(v) {}
    ConfigValue(double v) : value_(v) {}
    ConfigValue(const char* v) : value_(std::string(v)) {}
    ConfigValue(std::string v) : value_(std::move(v)) {}
    ConfigValue(Array v) : value_(std::move(v)) {}
    ConfigValue(Table v) : value_(std::move(v)) {}

    /// A table keyed by integers; the keys are stored as their decimal text.
    template <class V>
    static ConfigValue int_keyed(const std::map<int, V>& entries) {
        Table t;
        for (const auto& [k, v] : entries) t.emplace(std::to_string(k), ConfigValue(v));
        return t;
    }
    template <class V>
    static ConfigValue array_of(const std::vector<V>& items) {
        Array a;
        for (const auto& v : items) a.emplace_back(v);
        return a;
    }

    bool is_empty() const { return value_.index() == 0; }
    std::optional<bool> as_bool() const;
    std::optional<int64_t> as_int() const;
    /// A float; an integer reads as a float too.
    std::optional<double> as_float() const;
    const std::string* as_string() const;
    const Array* as_array() const;
    const Table* as_table() const;
    /// The entries of a table whose keys are decimal integers ("10"), by number; entries with
    /// other keys are left out. Empty for anything but a table.
    std::map<int64_t, const ConfigValue*> int_entries() const;

    bool operator==(const ConfigValue&) const = default;

  private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Table> value_;
};

/// A configuration file of sections holding typed keys, kept in TOML. The content in memory is
/// what counts: `save` writes the whole file anew and atomically. A file that cannot be parsed
/// keeps every entry that can be read, and is copied beside as "<name>.defekt" before the first
/// new write replaces it.
class ConfigFile {
  public:
    enum class LoadResult {
        ok,
        missing,
        /// Not (wholly) readable: the readable entries are loaded, the file is kept aside on save.
        damaged,
    };

    explicit ConfigFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    /// Replaces the content by the file's. A missing file leaves it empty.
    LoadResult load();
    /// Writes the whole content to the file; false (with one line on standard error) on failure,
    /// leaving the old file as it was.
    [[nodiscard]] bool save();

    /// The value of a key, or null when the section or the key is missing.
    const ConfigValue* get(std::string_view section, std::string_view key) const;
    std::optional<bool> get_bool(std::string_view section, std::string_view key) const;
    std::optional<int64_t> get_int(std::string_view section, std::string_view key) const;
    std::optional<double> get_float(std::string_view section, std::string_view key) const;
    std::optional<std::string> get_string(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, ConfigValue value);
    void clear() { sections_.clear(); }

    /// The content in TOML, as `save` writes it.
    std::string to_text() const;
    /// Replaces the content by a TOML text; false when it was not wholly readable (the entries
    /// that could be read are kept).
    bool parse(std::string_view text);

  private:
    std::filesystem::path path_;
    std::map<std::string, ConfigValue::Table, std::less<>> sections_;
    bool keep_damaged_ = false;
};

}  // namespace engine
