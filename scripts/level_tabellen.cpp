/*
 * Keeps the registry that maps a level class's name to its declared tables, and answers lookups in
 * it. Static Anmeldung objects fill it at program start; klasse and zur_szene find a single entry,
 * while seiten and samen share one walk that follows basis from class to class. The registry holds
 * string views and spans, so the names and tables behind them must outlive it.
 */
#include "scripts/level_tabellen.h"

#include <string>

#include "engine/core/log.h"

namespace {

// Built on first use, so registrations from any file's static initialisers find it ready.
std::map<std::string_view, LevelKlasse>& register_() {
    static std::map<std::string_view, LevelKlasse> klassen;
    return klassen;
}

// Walks from the class to its bases until `finde` returns a table.
template <class F>
auto entlang(std::string_view name, F finde)
    -> decltype(finde(std::declval<const LevelKlasse&>())) {
    // A chain longer than the number of classes has a loop.
    for (size_t schritte = 0; schritte <= register_().size(); ++schritte) {
        const LevelKlasse* k = LevelTabellen::klasse(name);
        if (!k) return {};
        // A declared but empty table counts as found too, and hides a table of the same name in a
        // base class.
        if (auto tabelle = finde(*k)) return tabelle;
        name = k->basis;
    }
    return {};
}

}  // namespace

LevelTabellen::Anmeldung::Anmeldung(LevelKlasse klasse) {
    // When the name is taken, emplace leaves the first entry as it is.
    auto [it, neu] = register_().emplace(klasse.name, klasse);
    if (!neu)
        engine::log_error("level", "level class registered twice: " + std::string(klasse.name));
}

const LevelKlasse* LevelTabellen::klasse(std::string_view name) {
    auto it = register_().find(name);
    // Entries of a std::map do not move, so the pointer stays valid when further classes register.
    return it == register_().end() ? nullptr : &it->second;
}

const LevelKlasse* LevelTabellen::zur_szene(std::string_view szene) {
    // Base classes without a scene have an empty szene and would match here.
    if (szene.empty()) return nullptr;
    for (auto& [name, k] : register_())
        if (k.szene == szene) return &k;
    return nullptr;
}

std::optional<std::span<const SeitenZeile>> LevelTabellen::seiten(std::string_view klasse,
                                                                  std::string_view tabelle) {
    return entlang(klasse,
                   [&](const LevelKlasse& k) -> std::optional<std::span<const SeitenZeile>> {
                       auto it = k.seiten.find(tabelle);
                       if (it == k.seiten.end()) return {};
                       return it->second;
                   });
}

std::optional<std::span<const engine::Vec2>> LevelTabellen::samen(std::string_view klasse,
                                                                  std::string_view tabelle) {
    return entlang(klasse,
                   [&](const LevelKlasse& k) -> std::optional<std::span<const engine::Vec2>> {
                       auto it = k.samen.find(tabelle);
                       if (it == k.samen.end()) return {};
                       return it->second;
                   });
}
