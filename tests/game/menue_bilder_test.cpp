// Pictures of every page, written to the test output folder to be looked at; the checks here
// only make sure each page fits the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/render/renderer.h"
#include "engine/ui/gui.h"
#include "menue_welt.h"
#include "ressourcen.h"

namespace {

// The box of everything the menu's card shows, in view pixels.
engine::Rect2 karte(Menue& menue) {
    // The first box is taken as it is. Merging it into the empty start value could stretch the
    // result to a place where nothing is shown.
    engine::Rect2 r;
    bool erstes = true;
    for (const auto& kind : menue.children())
        if (auto* c = dynamic_cast<engine::Control*>(kind.get()); c && c->is_visible()) {
            engine::Rect2 v = c->view_rect();
            r = erstes ? v : r.merged(v);
            erstes = false;
        }
    return r;
}

// Sets up the progress, opens the start or the pause menu, follows the button texts in weg one
// after the other and then measures and saves the page. The order matters: vorher has to run
// before opening, because button texts such as the number of pages come from the progress.
void bild(const std::string& name, bool start, int station,
          const std::function<void(test::MenueWelt&)>& vorher,
          const std::vector<std::string>& weg) {
    test::MenueWelt welt(station, true);
    // Skipping returns from this helper and not from the test, so the calls after it still run and
    // skip for themselves.
    if (!welt.bereit()) GTEST_SKIP() << "no OpenGL context";
    vorher(welt);
    welt.oeffnen(start);
    // A button that is not found ends this picture here, before anything is measured or written,
    // and the test goes on with the next page.
    for (const std::string& e : weg) ASSERT_TRUE(welt.tippen(e)) << e;
    welt.frame();
    // The layout is brought up to date before measuring, so the boxes belong to the page just
    // opened and not to the one before.
    engine::Gui::install(welt.tree()).update_layout();
    engine::Rect2 r = karte(welt.menue());
    EXPECT_GE(r.left(), 0) << name;
    EXPECT_GE(r.top(), 0) << name;
    EXPECT_LE(r.right(), 1280) << name;
    EXPECT_LE(r.bottom(), 720) << name;
    engine::Image b = engine::Renderer::of(welt.tree())->read_view();
    auto ordner = std::filesystem::path(WIMSEL_TEST_OUTPUT);
    // Does nothing when the folder is already there, so every picture can call it.
    std::filesystem::create_directories(ordner);
    EXPECT_TRUE(b.save_png((ordner / ("menue_" + name + ".png")).string(), false));
}

void nichts(test::MenueWelt&) {}

// Adds four pages from three levels, and the diary button below is looked up as "Tagebuch (4
// Seiten)". Adding or removing a page here means changing that text too.
void mit_seiten(test::MenueWelt& welt) {
    welt.ablauf->gespeicherte_station = 9;
    welt.ablauf->hoechste_station = 38;
    welt.ablauf->seite_dazu("scenes/level01", 1,
                            "Heute ist mein Nest leer. Pips sagt, wir finden alles wieder.");
    welt.ablauf->seite_dazu("scenes/level01", 2, "Unter dem großen Farn lag eine Feder.");
    // A long entry, so the diary has to fit a text that needs several lines.
    welt.ablauf->seite_dazu("scenes/level03", 1,
                            "Auf der Bergwiese blühen so viele Blumen, dass ich gar nicht weiß, "
                            "wohin ich zuerst schauen soll. Murmi kennt jede einzelne davon.");
    welt.ablauf->seite_dazu("scenes/level05", 4, "Der Pass ist kalt und windig.");
}

}  // namespace

TEST(MenueBilder, EveryPageFitsTheScreen) {
    bild("titel", true, 0, mit_seiten, {});
    bild("titel_neu", true, 0, nichts, {});
    bild("vonvorn", true, 0, mit_seiten, {"Von vorn"});
    bild("pause", false, 1, mit_seiten, {});
    bild("einstellungen", false, 1, nichts, {"Einstellungen"});
    bild("steuerung", false, 1, nichts, {"Steuerung"});
    bild("tagebuch", false, 1, mit_seiten, {"Tagebuch (4 Seiten)"});
    // Two steps: the second button is on the page that the first one opens.
    bild("tagebuch_laden", false, 1, mit_seiten, {"Tagebuch (4 Seiten)", "Tagebuch herunterladen"});
    // Without pages the button has no number, so it is found under the plain word.
    bild("tagebuch_leer", true, 0, nichts, {"Tagebuch"});
    bild("mitwirkende", true, 0, nichts, {"Mitwirkende"});
    {
        // The start menu without the title picture; the fonts and the frame stay.
        test::EigeneRessourcen ohne_titelbild;
        // The real files are copied one by one into a resource folder of the test's own. The block
        // limits this to one picture, and the pages after it use the usual resources again.
        std::filesystem::path echt(WIMSEL_TEST_RESOURCES);
        for (const char* datei :
             {"fonts/Fredoka.ttf", "fonts/Andika-Regular.ttf", "fonts/Andika-Bold.ttf",
              "fonts/Fallback.ttf", "assets/ui/rahmen.png"})
            ohne_titelbild.kopie(echt / datei, datei);
        bild("start_schlicht", true, 0,
             [](test::MenueWelt& w) { w.einstellungen->stufe = "schwer"; }, {});
    }
    // The level choice exists for developers alone; elsewhere its button would not be found.
    if (Ablauf::entwickler()) bild("levelwahl", false, 1, nichts, {"Level wählen (Entwickler)"});
}
