#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/rng.h"
#include "engine/render/image.h"
#include "engine/render/node2d.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "scripts/tagebuch_datei.h"

namespace engine {
class Material;
class RenderTarget;
class SceneTree;
class Shader;
class TextItem;
}  // namespace engine

/// A friend of the journey on the diary's friends page.
struct TagebuchFreund {
    std::string_view bild;
    std::string_view name;
    std::string_view text;
};

/// A travel treasure: its picture key ("assets/heimflug/schatz_<key>.png"), name and caption.
struct TagebuchSchatz {
    std::string_view schluessel;
    std::string_view name;
    std::string_view text;
};

/// One photo of a story page: its picture, its caption, and whether it is a large photo.
struct TagebuchFoto {
    std::string bild;
    std::string text;
    bool gross = true;
};

/// The printable travel diary: a cover, an owner page, the story sequences as photo pages and
/// one stage page per level in the order of the journey, then the friends, the treasures, a
/// page to draw on and an end page, each page drawn off-screen into a picture and written as
/// one page of a PDF file. The diary is the same for everybody; the saved game is not read.
///
/// A sheet is a page-sized tree of drawing elements (W x H px, y down); angles are degrees,
/// positive clockwise. The operations with a leading underscore are the build's steps, public
/// so that tests can take the build apart. They are spread over tagebuch_pdf.cpp (the build),
/// tagebuch_bausteine.cpp (the building blocks), tagebuch_seiten.cpp (cover, owner, story and
/// stage pages), tagebuch_anhang.cpp (the closing pages) and tagebuch_texte.cpp (the texts).
class TagebuchPdf {
  public:
    using Vec2 = engine::Vec2;
    using Color = engine::Color;
    using Blatt = std::unique_ptr<engine::Node2D>;

    static constexpr int W = 1240;
    static constexpr int H = 1754;

    static constexpr std::string_view TB = "assets/tagebuch/";
    /// The folder of the story pictures (the story table is the global `GESCHICHTEN`).
    static constexpr std::string_view GESCHICHTEN = "assets/geschichten/";
    static constexpr std::string_view HANDSCHRIFT = "fonts/PlaypenSans.ttf";
    /// The owner page's cover picture, which the diary cannot do without.
    static constexpr std::string_view EINBAND = "assets/tagebuch/einband.png";

    static constexpr Color TINTE = Color::rgb(0x2d3b6a);
    static constexpr Color TINTE_BRAUN = Color::rgb(0x6b3a1c);
    static constexpr Color PAPIER = Color::rgb(0xfbf1dc);
    static constexpr Color KLEBEBAND{0.96f, 0.9f, 0.72f, 0.86f};
    static constexpr double TEXT_GROESSE = 40;
    static constexpr double KLEIN_GROESSE = 36;
    static constexpr double ERLEBT_GROESSE = 38;
    static constexpr double ZETTEL_GROESSE = 28;
    static constexpr std::array<Color, 4> ZETTEL_FARBEN = {
        Color::rgb(0xfff0a0), Color::rgb(0xffd6e0), Color::rgb(0xd9f2b4), Color::rgb(0xcfe8ff)};
    static constexpr double ZETTEL_RAND = 30.0;
    static constexpr double ZETTEL_KOPF = 58.0;
    static constexpr double FOTO_FORMAT = 2.0;
    static constexpr double FOTO_UNTEN_WEG = 0.2;
    static constexpr double BILD_X = 60.0;
    static constexpr double BILD_BREITE = 1120.0;
    static constexpr double NEBEN_ABSTAND = 44.0;
    static constexpr int HAND_GEWICHT = 470;
    static constexpr int HAND_FETT_GEWICHT = 640;
    static constexpr uint64_t SAAT = 1712;

    /// Story pictures merged into the one before them.
    static const std::map<std::string_view, std::vector<int>, std::less<>> ZWEITBILDER;
    /// Level base name to the name of its page table; levels not listed use "PAGES".
    static const std::map<std::string_view, std::string_view, std::less<>> SEITEN_QUELLEN;
    /// Level base name to Wimsel's summary of it.
    static const std::map<std::string_view, std::string_view, std::less<>> ERLEBT;
    /// Story key to its lines retold by Wimsel, one text per line of the story.
    static const std::map<std::string_view, std::vector<std::string_view>, std::less<>>
        GESCHICHTEN_TAGEBUCH;
    static const std::array<TagebuchFreund, 12> FREUNDE;
    static const std::array<TagebuchSchatz, 8> SCHAETZE;
    static const std::string_view BESITZERIN_BITTE;
    static const std::string_view SCHAETZE_EINLEITUNG;
    static const std::string_view MALSEITE_EINLEITUNG;

    /// Builds the diary and writes it to `pfad`; with `bilder_ordner`, every page is also saved
    /// there as "seite_NN.png" (a copy that cannot be saved is skipped). False, and no file,
    /// when the handwriting face or the cover picture is missing, when nothing can be drawn (a
    /// run without graphics), or when the file cannot be written completely.
    static engine::Task<bool> erstellen(engine::SceneTree& baum, std::string pfad,
                                        std::string bilder_ordner = "");

    /// A fresh build: objects 1 and 2 reserved, the tilts seeded, the handwriting made.
    TagebuchPdf();
    ~TagebuchPdf();

    // The build (tagebuch_pdf.cpp).
    /// Draws every sheet, saves the copies and returns the whole file.
    engine::Task<std::vector<uint8_t>> _bauen(engine::RenderTarget& ziel,
                                              std::string bilder_ordner);
    /// Every sheet in page order; each sheet's node is named after its page.
    std::vector<Blatt> _blaetter();
    /// One sheet drawn into a picture.
    engine::Task<engine::Image> _zeichnen(engine::RenderTarget& ziel, engine::Node2D& blatt);
    /// The fact notes of a level (base name) from its page table, in row order.
    static std::vector<std::string> _tagebuchseiten(std::string_view level);
    /// The texts of a story's photos: the diary's own, else the story's lines, else none.
    static std::vector<std::string> _geschichte_texte(std::string_view schluessel);

    // Building blocks (tagebuch_bausteine.cpp).
    Blatt _blatt(bool mit_papier);
    void _vollbild(engine::Node2D& blatt, std::string_view bild);
    std::unique_ptr<engine::TextItem> _schrift(std::string_view text, const engine::Font& schrift,
                                               double groesse, Color farbe) const;
    std::unique_ptr<engine::TextItem> _absatz(std::string_view text, double groesse, Color farbe,
                                              double breite) const;
    double _hoehe(std::string_view text, double groesse, double breite) const;
    /// The width of one line of text.
    static double _breite(std::string_view text, const engine::Font& schrift, double groesse);
    void _foto(engine::Node2D& blatt, std::string_view bild, Vec2 mitte, double breite,
               double neigung);
    void _skizze(engine::Node2D& blatt, std::string_view bild, Vec2 mitte, double breite,
                 double neigung, bool mit_band);
    void _klebestreifen(engine::Node2D& eltern, Vec2 mitte, double neigung);
    engine::Node2D& _zettel(engine::Node2D& blatt, Vec2 mitte, Vec2 groesse, double neigung);
    void _postit(engine::Node2D& blatt, Vec2 ecke, double breite, double hoehe,
                 std::span<const std::string> texte, Color farbe, double neigung, bool mit_kopf);
    double _postit_hoehe(std::span<const std::string> texte, double breite, bool mit_kopf) const;
    void _eingezeichnet(engine::Node2D& blatt, std::string_view bild, Vec2 mitte, double hoehe);
    /// A picture drawn with the ink shader into the paper, `groesse` at its centre.
    void _tinte_bild(engine::Node2D& blatt, const engine::TextureRef& bild, Vec2 mitte,
                     Vec2 groesse, double neigung, Color papier, Vec2 raender);
    static Color _papierfarbe(const engine::Image& bild);
    void _seitenzahl(engine::Node2D& blatt);
    void _wellenlinie(engine::Node2D& blatt, Vec2 start, double laenge);
    void _stern(engine::Node2D& blatt, Vec2 mitte, double radius);
    void _herz(engine::Node2D& blatt, Vec2 mitte, double groesse);
    double _drehung(double maximum);
    double _foto_neigung();
    double _zettel_neigung();

    // Cover, owner, story and stage pages (tagebuch_seiten.cpp).
    Blatt _deckblatt();
    Blatt _besitzerin();
    std::vector<Blatt> _geschichte(std::string_view schluessel,
                                   const std::vector<std::string>& texte);
    /// The photos of a story: collected, merged and split into pages.
    static std::vector<std::vector<TagebuchFoto>> _geschichte_fotos(
        std::string_view schluessel, const std::vector<std::string>& texte);
    Blatt _bilderseite(const std::vector<TagebuchFoto>& fotos);
    Blatt _etappe(std::string_view level, int nummer);
    /// The fact texts split into sticky notes of at most three, as even as can be.
    static std::vector<std::vector<std::string>> _zettel_texte(
        const std::vector<std::string>& texte);
    /// Picture 1 of the nearest story after the level's station, else before it.
    static std::optional<std::string> _ersatzfoto(std::string_view level);

    // Closing pages (tagebuch_anhang.cpp).
    double _anhang_kopf(engine::Node2D& blatt, std::string_view kopf, std::string_view einleitung);
    void _gemalt(engine::Node2D& blatt, std::string_view bild, Vec2 mitte, Vec2 kasten,
                 double neigung);
    void _gestrichelt(engine::Node2D& blatt, const engine::Rect2& rechteck);
    Blatt _freunde();
    Blatt _schaetze();
    Blatt _malseite();
    Blatt _schluss();

    TagebuchDatei _datei;
    engine::Font _hand;
    engine::Font _hand_fett;
    int _blatt_nr = 0;
    engine::Rng _zufall;
    int _foto_nr = 0;
    int _zettel_nr = 0;
    /// The ink shader, made once.
    std::shared_ptr<engine::Shader> _tinte;
};
