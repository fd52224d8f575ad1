// The diary page and the credits page.
#include <memory>

#include "engine/app/browser.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "scripts/ablauf.h"
#include "scripts/menue.h"
#include "scripts/menue_bausteine.h"
#include "scripts/mitwirkende.h"
#include "scripts/ui.h"

using engine::Button;
using engine::HAlign;
using engine::Label;
using engine::SizeFlags;
using engine::VBox;

void Menue::_tagebuch() {
    VBox& seite = _seite_wechseln("tagebuch");
    std::vector<TagebuchEintrag> tagebuch = Ablauf::get().tagebuch();
    if (tagebuch.empty()) {
        _notiz(seite, "Noch keine Seiten gefunden. Sammle die glänzenden Seiten in den Leveln!");
    } else {
        auto& rolle = menue::dazu<engine::ScrollArea>(seite);
        rolle.set_custom_minimum_size({760, 430});
        rolle.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
        auto& liste = menue::dazu<VBox>(rolle);
        liste.set_separation(4);
        for (const TagebuchEintrag& level : tagebuch) {
            menue::text(liste, level.titel, Ui::titelschrift(), 22, Ui::HOLZ);
            for (const std::string& text : level.texte) {
                Label& zeile = menue::text(liste, "• " + text, Ui::textschrift(), 19, Ui::TINTE);
                zeile.set_autowrap(true);
                // Lines wrap at a width of 720, 40 less than the scroll area around them, so long
                // entries grow downwards and not sideways.
                zeile.set_custom_minimum_size({720, 0});
            }
        }
    }
    // With the download the two entries share a row, so that the page with its note still fits
    // the screen below the list.
    Ablauf& ablauf = Ablauf::get();
    bool laden = ablauf.spiel_geschafft() || Ablauf::entwickler();
    // `unten` is the parent of the buttons: the page itself when "Zurück" stands alone, or the row
    // when the download stands beside it.
    engine::Control* unten = &seite;
    if (laden) {
        auto& reihe = menue::dazu<engine::HBox>(seite);
        reihe.set_separation(20);
        reihe.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
        unten = &reihe;
    }
    // The download button is made before the note that appears below it, so its handler cannot
    // capture the note directly. Both sides share this handle, which is filled in further down. If
    // the label is gone when the button is pressed, the handler does nothing.
    auto hinweis = std::make_shared<engine::Handle<Label>>();
    if (laden)
        _eintrag(*unten, "Tagebuch herunterladen", [this, hinweis] {
            if (Label* h = hinweis->get()) _tagebuch_herunterladen(*h);
        }).set_custom_minimum_size({370, 0});
    Button& zurueck = _eintrag(*unten, "Zurück", [this] { _haupt(); });
    if (laden) {
        // Two buttons of 370 and the gap of 20 add up to 760, the width of the list above and of
        // the note below.
        zurueck.set_custom_minimum_size({370, 0});
        *hinweis = &_notiz(seite, "", 760);
        (*hinweis)->hide();
    }
    _fokus(&zurueck);
}

// Only a web address is handed to the browser, and the note says what happened.
void Menue::_tagebuch_herunterladen(Label& hinweis) {
    // The address is checked before any attempt to open it. If opening fails, the text spells out
    // the address, so that it can still be typed in by hand.
    if (!engine::is_web_address(TAGEBUCH_URL))
        hinweis.set_text("Das Tagebuch zum Ausdrucken gibt es noch nicht im Internet.");
    else if (engine::open_web_address(TAGEBUCH_URL))
        hinweis.set_text(
            "Das Tagebuch öffnet sich im Browser. Dort kannst du es speichern und ausdrucken.");
    else
        hinweis.set_text("Der Browser ging nicht auf. Das Tagebuch gibt es hier: " + TAGEBUCH_URL);
    // The page creates the note hidden and empty; it appears only here, once one of the three
    // texts is set.
    hinweis.show();
}

// The text runs through `lesen`, `zeilen` and `spalten`, and each resulting column becomes a box
// of labels. A missing file reads as "", which gives one column with a single empty line, so the
// page still opens with its "Zurück".
void Menue::_mitwirkende() {
    VBox& seite = _seite_wechseln("mitwirkende");
    auto& spalten = menue::dazu<engine::HBox>(seite);
    spalten.set_separation(48);
    spalten.set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    for (const auto& inhalt : Mitwirkende::spalten(Mitwirkende::zeilen(Mitwirkende::lesen()))) {
        auto& spalte = menue::dazu<VBox>(spalten);
        spalte.set_separation(-2);
        for (const MitwirkendeZeile& z : inhalt) {
            bool kopf = z.art == MitwirkendeZeile::Art::Ueberschrift;
            bool leer = z.art == MitwirkendeZeile::Art::Leer;
            // An empty line is a label too, but in size 9 against 20 for a name, so it makes a
            // small gap between groups and not a whole blank row.
            Label& zeile =
                menue::text(spalte, z.text, kopf ? Ui::titelschrift() : Ui::textschrift(),
                            kopf ? 21 : (leer ? 9 : 20), kopf ? Ui::HOLZ : Ui::TINTE);
            zeile.set_horizontal_alignment(HAlign::Center);
        }
    }
    Button& zurueck = _eintrag(seite, "Zurück", [this] { _haupt(); });
    _fokus(&zurueck);
}
