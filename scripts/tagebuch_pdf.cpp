/*
 * Runs the making of the diary from the check of its required files to the saved PDF. The static
 * entry point creates the drawing target and a fresh builder, which first lays out every sheet and
 * then, frame by frame, draws one, reads it back as a picture and hands it to the PDF writer. The
 * station table decides the order of the story and stage pages between the fixed opening and
 * closing ones. The work is a coroutine, so whatever is passed by reference has to outlive the
 * whole run.
 */
#include "scripts/tagebuch_pdf.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/io/paths.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "scripts/ablauf.h"
#include "scripts/geschichten.h"
#include "scripts/level_tabellen.h"

namespace {

// What the diary cannot be made without; a missing file is named.
bool pflicht_da() {
    // Does not stop at the first missing file, so one run logs all of them.
    bool da = true;
    for (std::string_view datei : {TagebuchPdf::HANDSCHRIFT, TagebuchPdf::EINBAND}) {
        if (engine::Paths::resource_exists(datei)) continue;
        engine::log_error("tagebuch", "the diary needs " + std::string(datei));
        da = false;
    }
    return da;
}

// Cuts at the last slash: "scenes/level_x" becomes "level_x", and a name without a slash stays
// whole.
std::string basisname(std::string_view szene) {
    size_t schnitt = szene.rfind('/');
    return std::string(schnitt == std::string_view::npos ? szene : szene.substr(schnitt + 1));
}

}  // namespace

// The fixed seed starts each build with the same random sequence. Both weights are derived from
// one loaded face.
TagebuchPdf::TagebuchPdf() : _zufall(SAAT) {
    engine::Font schrift = engine::Font::load(HANDSCHRIFT);
    _hand = schrift.with_weight(HAND_GEWICHT);
    _hand_fett = schrift.with_weight(HAND_FETT_GEWICHT);
}

TagebuchPdf::~TagebuchPdf() = default;

// The file check has to come before the builder is made, because its constructor loads the
// handwriting face. Path and folder are taken by value, so they live in the coroutine across its
// suspensions.
engine::Task<bool> TagebuchPdf::erstellen(engine::SceneTree& baum, std::string pfad,
                                          std::string bilder_ordner) {
    if (!pflicht_da()) co_return false;
    std::unique_ptr<engine::RenderTarget> ziel = engine::RenderTarget::create(baum, W, H);
    if (!ziel) {
        engine::log_error("tagebuch", "the diary is drawn and needs graphics (not headless)");
        co_return false;
    }
    auto tagebuch = std::make_unique<TagebuchPdf>();
    std::vector<uint8_t> bytes = co_await tagebuch->_bauen(*ziel, bilder_ordner);
    co_return TagebuchDatei::speichern(pfad, bytes);
}

engine::Task<std::vector<uint8_t>> TagebuchPdf::_bauen(engine::RenderTarget& ziel,
                                                       std::string bilder_ordner) {
    // Every sheet is built before the first is drawn, so the tilts follow the page order.
    std::vector<Blatt> blaetter = _blaetter();
    for (size_t i = 0; i < blaetter.size(); ++i) {
        engine::Image bild = co_await _zeichnen(ziel, *blaetter[i]);
        // The picture has been read back by now, so the sheet is freed at once instead of keeping
        // every sheet until the end.
        blaetter[i].reset();
        if (!bilder_ordner.empty()) {
            char name[32];
            // The name brings its own slash, so the folder is given without one; index 0 becomes
            // "/seite_01.png".
            std::snprintf(name, sizeof name, "/seite_%02zu.png", i + 1);
            // A copy that cannot be saved is left out; the diary itself is still written.
            (void)bild.save_png(bilder_ordner + name, false);
        }
        _datei._seite_aus_bild(bild);
    }
    co_return _datei._zusammensetzen();
}

std::vector<TagebuchPdf::Blatt> TagebuchPdf::_blaetter() {
    std::vector<Blatt> blaetter;
    blaetter.push_back(_deckblatt());
    blaetter.push_back(_besitzerin());
    // Counts stage pages only. _etappe prints the number and also builds the sketch's file name
    // from it, so a stage inserted here shifts the sketches of all later ones.
    int etappe = 0;
    for (const Station& station : Ablauf::STATIONEN) {
        // A station with a story key is always a story, whatever its scene is called. One with
        // neither a key nor "level" or "tunnel" in its scene gets no page.
        if (!station.schluessel.empty()) {
            for (Blatt& b : _geschichte(station.schluessel, _geschichte_texte(station.schluessel)))
                blaetter.push_back(std::move(b));
        } else if (station.szene.find("level") != std::string_view::npos ||
                   station.szene.find("tunnel") != std::string_view::npos) {
            blaetter.push_back(_etappe(basisname(station.szene), ++etappe));
        }
    }
    blaetter.push_back(_freunde());
    blaetter.push_back(_schaetze());
    blaetter.push_back(_malseite());
    blaetter.push_back(_schluss());
    return blaetter;
}

engine::Task<engine::Image> TagebuchPdf::_zeichnen(engine::RenderTarget& ziel,
                                                   engine::Node2D& blatt) {
    // One page a frame, so the game keeps drawing while the diary is made.
    co_await engine::next_frame();
    ziel.draw(blatt, PAPIER);
    co_return ziel.read();
}

// A level without a class or without a matching table yields an empty list, and its stage page
// then simply has no notes.
std::vector<std::string> TagebuchPdf::_tagebuchseiten(std::string_view level) {
    std::vector<std::string> texte;
    const LevelKlasse* klasse = LevelTabellen::zur_szene("scenes/" + std::string(level));
    if (!klasse) return texte;
    auto quelle = SEITEN_QUELLEN.find(level);
    std::string_view tabelle = quelle == SEITEN_QUELLEN.end() ? "PAGES" : quelle->second;
    if (auto zeilen = LevelTabellen::seiten(klasse->name, tabelle))
        for (const SeitenZeile& zeile : *zeilen) texte.emplace_back(zeile.text);
    return texte;
}

// An empty result does not drop the story: _geschichte_fotos then takes every numbered picture
// without a caption. A non-empty one also limits the number of pictures. The leading :: is needed
// because the class has its own GESCHICHTEN, the picture folder, which hides the global table.
std::vector<std::string> TagebuchPdf::_geschichte_texte(std::string_view schluessel) {
    std::vector<std::string> texte;
    if (auto it = GESCHICHTEN_TAGEBUCH.find(schluessel); it != GESCHICHTEN_TAGEBUCH.end())
        texte.assign(it->second.begin(), it->second.end());
    else if (auto zeilen = ::GESCHICHTEN.find(schluessel); zeilen != ::GESCHICHTEN.end())
        for (const GeschichtenZeile& zeile : zeilen->second) texte.emplace_back(zeile.text);
    return texte;
}
