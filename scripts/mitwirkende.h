#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One line of the credits file, trimmed and sorted into its kind.
struct MitwirkendeZeile {
    enum class Art { Spaltenwechsel, Kommentar, Ueberschrift, Leer, Name };
    Art art = Art::Leer;
    /// What is shown: a heading without its colon, a name line as it stands; "" for the rest.
    std::string text;

    bool operator==(const MitwirkendeZeile&) const = default;
};

/// The credits file "mitwirkende.txt", read by the menu's credits page (in columns) and by the
/// scrolling credits (one after another).
class Mitwirkende {
  public:
    Mitwirkende() = delete;

    static constexpr std::string_view DATEI = "mitwirkende.txt";
    static constexpr std::string_view SPALTENWECHSEL = "# Spaltenwechsel";

    /// The file of the resource folder as text; a missing or unreadable file reads as "".
    static std::string lesen();
    /// Every line of the text (split at line feeds, so a final line feed gives a final empty
    /// line, and "" is one empty line), trimmed of white space, with its kind.
    static std::vector<MitwirkendeZeile> zeilen(std::string_view text);
    /// The shown lines in columns: the first line opens the first column, every later column
    /// change opens another one; comments and column changes are left out.
    static std::vector<std::vector<MitwirkendeZeile>> spalten(
        const std::vector<MitwirkendeZeile>& zeilen);
};
