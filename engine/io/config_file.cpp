/*
 * Reads and writes settings as TOML, held in memory as sections of keys and values. load reads the
 * file and hands the text to parse, which salvages what it can and converts the toml++ nodes to
 * ConfigValue; save goes the other way through to_text. The flag keep_damaged_ links the two: load
 * sets it for a file it could not read whole, and save then has to store a copy of that file
 * before replacing it. The getters and set work on memory alone.
 */
#include "engine/io/config_file.h"

#include <charconv>
#include <sstream>
#include <system_error>

// The packaged toml++ library is built with exceptions; this file compiles the parser itself,
// header-only, so that a bad file is a parse result and never an exception.
#undef TOML_SHARED_LIB
// These macros take effect only when they are set before the toml++ header is included.
#define TOML_SHARED_LIB 0
#undef TOML_HEADER_ONLY
#define TOML_HEADER_ONLY 1
#undef TOML_EXCEPTIONS
// Without exceptions toml::parse returns a result that can be tested, which the loop in
// parse_salvaging depends on.
#define TOML_EXCEPTIONS 0
// Floats in their shortest exact form ("0.8", not "0.80000000000000004").
#define TOML_FLOAT_CHARCONV 1
#include <toml++/toml.h>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace fs = std::filesystem;

namespace engine {

std::optional<bool> ConfigValue::as_bool() const {
    if (auto* v = std::get_if<bool>(&value_)) return *v;
    return std::nullopt;
}

std::optional<int64_t> ConfigValue::as_int() const {
    if (auto* v = std::get_if<int64_t>(&value_)) return *v;
    return std::nullopt;
}

// A whole number counts as a float too, so a setting written as 1 reads as 1.0. The reverse does
// not hold: as_int refuses 1.0.
std::optional<double> ConfigValue::as_float() const {
    if (auto* v = std::get_if<double>(&value_)) return *v;
    if (auto* v = std::get_if<int64_t>(&value_)) return static_cast<double>(*v);
    return std::nullopt;
}

// This pointer, like those of as_array and as_table, leads into the value itself and is null for
// another type; it must not outlive the value or a change to it.
const std::string* ConfigValue::as_string() const {
    return std::get_if<std::string>(&value_);
}
const ConfigValue::Array* ConfigValue::as_array() const {
    return std::get_if<Array>(&value_);
}
const ConfigValue::Table* ConfigValue::as_table() const {
    return std::get_if<Table>(&value_);
}

// Collects the entries whose whole key is a number. "12" is taken; "12x", "+5", an empty key and a
// number too large for 64 bits are left out. If two keys give the same number, such as "7" and
// "07", the first one met stays. The pointers lead into this value's table.
std::map<int64_t, const ConfigValue*> ConfigValue::int_entries() const {
    std::map<int64_t, const ConfigValue*> out;
    const Table* table = as_table();
    if (!table) return out;
    for (const auto& [key, value] : *table) {
        int64_t number = 0;
        const char* end = key.data() + key.size();
        auto [ptr, ec] = std::from_chars(key.data(), end, number);
        if (ec == std::errc() && ptr == end && !key.empty()) out.emplace(number, &value);
    }
    return out;
}

namespace {

// Dates and times have no use here: they read as absent.
ConfigValue from_toml(const toml::node& node) {
    if (auto* v = node.as_boolean()) return v->get();
    if (auto* v = node.as_integer()) return v->get();
    if (auto* v = node.as_floating_point()) return v->get();
    if (auto* v = node.as_string()) return v->get();
    if (auto* arr = node.as_array()) {
        ConfigValue::Array out;
        for (const toml::node& item : *arr) out.push_back(from_toml(item));
        return out;
    }
    if (auto* table = node.as_table()) {
        ConfigValue::Table out;
        for (const auto& [key, item] : *table) out.emplace(std::string(key.str()), from_toml(item));
        return out;
    }
    return {};
}

// Declared ahead because push_toml and insert_toml call each other for nested arrays and tables.
void insert_toml(toml::table& into, const std::string& key, const ConfigValue& value);

// The integer test must come before the float test: as_float also accepts integers and would turn
// 3 into 3.0. A value that matches no branch adds nothing, so later items move up.
void push_toml(toml::array& into, const ConfigValue& value) {
    if (auto v = value.as_bool())
        into.push_back(*v);
    else if (auto v = value.as_int())
        into.push_back(*v);
    else if (auto v = value.as_float())
        into.push_back(*v);
    else if (auto* s = value.as_string())
        into.push_back(*s);
    else if (auto* arr = value.as_array()) {
        toml::array inner;
        for (const ConfigValue& item : *arr) push_toml(inner, item);
        into.push_back(std::move(inner));
    } else if (auto* table = value.as_table()) {
        toml::table inner;
        for (const auto& [k, item] : *table) insert_toml(inner, k, item);
        into.push_back(std::move(inner));
    }
}

// Tests the types in the same order as push_toml, for the same reason. A value that matches no
// branch leaves its key out.
void insert_toml(toml::table& into, const std::string& key, const ConfigValue& value) {
    if (auto v = value.as_bool())
        into.insert_or_assign(key, *v);
    else if (auto v = value.as_int())
        into.insert_or_assign(key, *v);
    else if (auto v = value.as_float())
        into.insert_or_assign(key, *v);
    else if (auto* s = value.as_string())
        into.insert_or_assign(key, *s);
    else if (auto* arr = value.as_array()) {
        toml::array out;
        for (const ConfigValue& item : *arr) push_toml(out, item);
        into.insert_or_assign(key, std::move(out));
    } else if (auto* table = value.as_table()) {
        toml::table out;
        for (const auto& [k, item] : *table) insert_toml(out, k, item);
        into.insert_or_assign(key, std::move(out));
    }
}

// Keeps empty lines, so that index i is line i + 1 of the text. "a\nb\n" gives "a", "b" and a last
// empty line, and an empty text gives one empty line.
std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // With <= rather than <, the empty piece after a final line break is still added.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string join_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) (out += line) += '\n';
    return out;
}

// Counts a carriage return as blank, so an empty line with Windows line ends is recognised too.
bool is_blank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// A damaged file (cut short, a hand edit gone wrong) keeps every line that can be read: the line
// the parser stops at is blanked and the rest is parsed again, until the text parses. Every
// round blanks at least one more line, so this ends; after a few rounds everything from the
// faulty line on is given up, so that a file full of damage cannot stall the start. Line numbers
// stay as they were in the file.
toml::table parse_salvaging(std::string_view text, bool& whole) {
    constexpr int kLineRounds = 32;
    // Stays true only if the very first parse succeeds.
    whole = true;
    std::vector<std::string> lines;
    std::string joined(text);
    for (int round = 0;; ++round) {
        toml::parse_result result = toml::parse(joined);
        if (result) return std::move(result).table();
        whole = false;
        // Split only when the first parse fails; later rounds go on with the lines already
        // blanked.
        if (lines.empty()) lines = split_lines(text);
        size_t at = result.error().source().begin.line;
        // The parser counts lines from 1, and 0 means it gave no position, in which case the
        // search starts at the last line. The upper limit keeps the index inside the list.
        at = at == 0 ? lines.size() : std::min<size_t>(at, lines.size());
        while (at > 0 && is_blank(lines[at - 1])) --at;  // reported past the culprit
        // Only blank lines are left up to the reported place, so there is nothing more to remove
        // and the result is an empty table.
        if (at == 0) return {};
        size_t end = round < kLineRounds ? at : lines.size();
        // The lines are emptied, not removed, so the next error position still fits the list.
        for (size_t i = at - 1; i < end; ++i) lines[i].clear();
        joined = join_lines(lines);
    }
}

}  // namespace

// Replaces all sections, also when the text is damaged; false means that lines were lost, not that
// nothing was read.
bool ConfigFile::parse(std::string_view text) {
    bool whole = true;
    toml::table table = parse_salvaging(text, whole);
    sections_.clear();
    // Only tables become sections; a value above the first header is left out. The temporary from
    // from_toml lives to the end of the statement, long enough for its table to be copied.
    for (const auto& [key, node] : table)
        if (node.is_table()) sections_.emplace(std::string(key.str()), *from_toml(node).as_table());
    return whole;
}

std::string ConfigFile::to_text() const {
    toml::table root;
    for (const auto& [name, section] : sections_) insert_toml(root, name, ConfigValue(section));
    // One value per line, strings in double quotes with escapes: a damaged file loses only the
    // lines that are damaged.
    std::ostringstream out;
    out << toml::toml_formatter(root, toml::format_flags::allow_unicode_strings) << '\n';
    return std::move(out).str();
}

ConfigFile::LoadResult ConfigFile::load() {
    // Starting empty means that a missing or unreadable file leaves no entries from an earlier
    // load.
    sections_.clear();
    keep_damaged_ = false;
    std::error_code ec;
    // Only a clear answer that the file does not exist counts as missing. If the check itself
    // fails, the code goes on to read, and a failed read is reported as damaged.
    if (!fs::exists(path_, ec) && !ec) return LoadResult::missing;
    std::optional<std::string> text = read_file(path_);
    if (!text || !parse(*text)) {
        log_error("io", "damaged file, the readable entries are kept: " + path_.string());
        // Makes the next save keep a copy of the file first, because the entries in memory may be
        // fewer than those in the file.
        keep_damaged_ = true;
        return LoadResult::damaged;
    }
    return LoadResult::ok;
}

bool ConfigFile::save() {
    std::string error;
    if (keep_damaged_) {
        fs::path aside = path_;
        aside += ".defekt";
        std::optional<std::string> old = read_file(path_);
        // Without a copy the damaged file is not replaced. The flag stays set, so the next save
        // tries again.
        if (!old || !write_file_atomic(aside, *old, &error)) {
            // The error text is still empty when the read failed, so the path is logged instead.
            log_error("io", "not written, the damaged file could not be kept aside: " +
                                (error.empty() ? path_.string() : error));
            return false;
        }
        // One copy is enough: later saves replace a file this object wrote or was about to write.
        keep_damaged_ = false;
    }
    if (!write_file_atomic(path_, to_text(), &error)) {
        log_error("io", error);
        return false;
    }
    return true;
}

// The pointer leads into sections_, so it is good only until that entry is set again or the file
// is parsed or loaded anew.
const ConfigValue* ConfigFile::get(std::string_view section, std::string_view key) const {
    auto s = sections_.find(section);
    if (s == sections_.end()) return nullptr;
    auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
}

// Gives nothing both for a missing entry and for one of another type, as the other typed getters
// do; callers can use a single default for both.
std::optional<bool> ConfigFile::get_bool(std::string_view section, std::string_view key) const {
    const ConfigValue* v = get(section, key);
    return v ? v->as_bool() : std::nullopt;
}

std::optional<int64_t> ConfigFile::get_int(std::string_view section, std::string_view key) const {
    const ConfigValue* v = get(section, key);
    return v ? v->as_int() : std::nullopt;
}

std::optional<double> ConfigFile::get_float(std::string_view section, std::string_view key) const {
    const ConfigValue* v = get(section, key);
    return v ? v->as_float() : std::nullopt;
}

// Returns a copy, which stays valid after later changes, unlike the pointer from get.
std::optional<std::string> ConfigFile::get_string(std::string_view section,
                                                  std::string_view key) const {
    const ConfigValue* v = get(section, key);
    const std::string* s = v ? v->as_string() : nullptr;
    return s ? std::optional<std::string>(*s) : std::nullopt;
}

// Creates the section when needed and replaces an existing value, whatever its type. The file
// changes only with save.
void ConfigFile::set(std::string_view section, std::string_view key, ConfigValue value) {
    auto s = sections_.find(section);
    if (s == sections_.end())
        s = sections_.emplace(std::string(section), ConfigValue::Table{}).first;
    s->second.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace engine
