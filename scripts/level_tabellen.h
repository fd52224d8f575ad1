#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "engine/math/vec2.h"

/// A row of a level's page table: the picture's centre and the fact the page carries. A page's
/// number is its row index.
struct SeitenZeile {
    double x = 0.0;
    double y = 0.0;
    std::string_view text{};
};

/// What a level class declares for the travel diary: its scene (empty for a base class without
/// a scene of its own), its name, its base class's name, and its named page and seed tables.
struct LevelKlasse {
    std::string_view szene{};
    std::string_view name{};
    std::string_view basis{};
    std::map<std::string_view, std::span<const SeitenZeile>> seiten{};
    std::map<std::string_view, std::span<const engine::Vec2>> samen{};
};

/// The level classes and their tables, looked up by name along the chain of base classes, as
/// the travel diary reads them. Each level's source file registers its class once:
///
///     static const LevelTabellen::Anmeldung anmeldung({.szene = "scenes/level18",
///         .name = "Level18", .basis = "Level03"});
class LevelTabellen {
  public:
    LevelTabellen() = delete;

    /// Registers a class at program start; a second class of the same name is refused with a
    /// message.
    struct Anmeldung {
        explicit Anmeldung(LevelKlasse klasse);
    };

    /// The class registered under this name, or null.
    static const LevelKlasse* klasse(std::string_view name);
    /// The class whose scene this is, or null.
    static const LevelKlasse* zur_szene(std::string_view szene);
    /// The page table `tabelle` of the class or of the nearest base class that declares it;
    /// nothing when none on the chain does (or the chain is broken or loops).
    static std::optional<std::span<const SeitenZeile>> seiten(std::string_view klasse,
                                                              std::string_view tabelle);
    /// Likewise for a seed table.
    static std::optional<std::span<const engine::Vec2>> samen(std::string_view klasse,
                                                              std::string_view tabelle);
};
