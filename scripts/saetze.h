#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scripts/dialog.h"

/// A line of a conversation as a level writes it in its tables: who speaks and what.
struct Satz {
    std::string_view sprecher;
    std::string_view text;
};

/// The lines of a table for the dialog box.
template <size_t N>
std::vector<Zeile> zeilen(const Satz (&saetze)[N]) {
    std::vector<Zeile> z;
    for (const Satz& s : saetze) z.push_back({std::string(s.sprecher), std::string(s.text)});
    return z;
}
