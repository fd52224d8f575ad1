/*
 * Reads the credits text from the resource folder, sorts each of its lines into a kind and groups
 * the shown lines into columns. The three steps build on each other but keep no state, so a caller
 * may stop after the plain list of lines.
 */
#include "scripts/mitwirkende.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace {

// The result is a view into `s` and is valid only as long as that text. For "  ab " the first hit
// is 2 and the last 3, so two characters are kept.
std::string_view getrimmt(std::string_view s) {
    constexpr std::string_view LEER = " \t\r\n\f\v";
    size_t anfang = s.find_first_not_of(LEER);
    if (anfang == std::string_view::npos) return {};
    return s.substr(anfang, s.find_last_not_of(LEER) - anfang + 1);
}

MitwirkendeZeile einordnen(std::string_view zeile) {
    using Art = MitwirkendeZeile::Art;
    // The order matters: the column change itself begins with '#' and would otherwise count as a
    // comment, and a comment ending in ':' must not become a heading.
    if (zeile == Mitwirkende::SPALTENWECHSEL) return {Art::Spaltenwechsel, ""};
    if (zeile.starts_with('#')) return {Art::Kommentar, ""};
    if (zeile.ends_with(':'))
        return {Art::Ueberschrift, std::string(zeile.substr(0, zeile.size() - 1))};
    if (zeile.empty()) return {Art::Leer, ""};
    return {Art::Name, std::string(zeile)};
}

}  // namespace

std::string Mitwirkende::lesen() {
    std::optional<std::string> text = engine::read_file(engine::Paths::resource(DATEI));
    if (!text) engine::log_once("mitwirkende", "missing credits file: " + std::string(DATEI));
    return text.value_or("");
}

std::vector<MitwirkendeZeile> Mitwirkende::zeilen(std::string_view text) {
    std::vector<MitwirkendeZeile> out;
    while (true) {
        size_t ende = text.find('\n');
        out.push_back(einordnen(getrimmt(text.substr(0, ende))));
        if (ende == std::string_view::npos) break;
        text.remove_prefix(ende + 1);
    }
    return out;
}

std::vector<std::vector<MitwirkendeZeile>> Mitwirkende::spalten(
    const std::vector<MitwirkendeZeile>& zeilen) {
    using Art = MitwirkendeZeile::Art;
    std::vector<std::vector<MitwirkendeZeile>> out;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        // Both cases share one test, so a column change on the very first line opens one column,
        // not two. The test for 0 also makes sure that `out.back()` exists. Two changes in a row
        // leave an empty column between them.
        if (i == 0 || zeilen[i].art == Art::Spaltenwechsel) out.emplace_back();
        if (zeilen[i].art != Art::Spaltenwechsel && zeilen[i].art != Art::Kommentar)
            out.back().push_back(zeilen[i]);
    }
    return out;
}
