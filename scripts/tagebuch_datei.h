#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
}

/// The travel diary's PDF 1.4 file, written byte by byte: one full-page JPEG picture per page,
/// no text objects. Objects 1 (catalog) and 2 (page tree) are reserved from the start and
/// filled when the file is assembled; page k (from 0) gets objects 3k+3 to 3k+5.
class TagebuchDatei {
  public:
    /// The page in PDF points (A4).
    static constexpr int PT_W = 595;
    static constexpr int PT_H = 842;
    /// JPEG quality of the page pictures, on the encoder's 1..100 scale.
    static constexpr int JPEG_QUALITAET = 86;

    TagebuchDatei();

    /// The bytes between each object's "n 0 obj" line and "endobj", in number order.
    std::vector<std::vector<uint8_t>> _objekte;
    /// The page objects' numbers in page order.
    std::vector<int> _seiten;

    /// Appends head (ASCII), stream bytes and foot (ASCII) as the next object; its number.
    int _objekt(std::string_view kopf, std::span<const uint8_t> strom = {},
                std::string_view fuss = {});
    /// Adds the three objects of a page showing the picture (encoded as JPEG).
    void _seite_aus_bild(const engine::Image& bild);
    /// Adds the three objects of a page showing an encoded JPEG of the given size.
    void _seite_aus_jpeg(std::span<const uint8_t> jpeg, int breite, int hoehe);
    /// The whole file: header, objects, cross-reference table and trailer.
    std::vector<uint8_t> _zusammensetzen();

    /// Writes the bytes to `pfad`; false when the file cannot be opened, written or closed
    /// completely (a partly written regular file is removed again).
    [[nodiscard]] static bool speichern(const std::string& pfad, std::span<const uint8_t> bytes);
};
