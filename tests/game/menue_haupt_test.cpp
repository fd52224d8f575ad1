/*
 * Drives the menu's main page, and the pages and scenes its entries lead to, with the input a
 * player would send. A typical test builds a MenueWelt, sets fields of its flow and settings,
 * opens the menu with oeffnen(true) as start menu or oeffnen(false) as pause menu, and then
 * compares button texts, focus, pause state and scene path. The fields are set before oeffnen(),
 * so that the page is built from them. The placeholder test builds its own tree instead, because
 * MenueWelt marks the start menu as already shown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/speech.h"
#include "engine/io/config_file.h"
#include "engine/ui/label.h"
#include "menue_welt.h"
#include "ressourcen.h"
#include "scenes/platzhalter.h"
#include "scripts/ui.h"

using test::MenueWelt;
using Texte = std::vector<std::string>;

namespace {

// Compares whole strings, so "Wimsel" is not found in a list that only has "Wimsel und die
// Flirrfahrt".
bool hat(const Texte& texte, const std::string& text) {
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

// Inserts the developer entry before index `vor`, which may be at most the list's size: with 8
// texts, 7 puts it before the last and 8 after it. Without developer mode the list comes back
// unchanged, so one expectation serves both builds.
Texte mit_entwickler(Texte texte, size_t vor) {
    if (Ablauf::entwickler()) texte.insert(texte.begin() + vor, "Level wählen (Entwickler)");
    return texte;
}

}  // namespace

TEST(MenueHaupt, TitlePageOffersToContinueOnlyAtALaterSavedStation) {
    struct Fall {
        int gespeichert, aktuell;
        const char* erstes;  // the focused entry
    };
    // The continue entry needs a saved station greater than the current one: 5 at 5 and 3 at 5
    // give none, 9 at 0 does. The last two rows cover both kinds of name, a level with its number
    // and a picture story.
    const Fall faelle[] = {
        {-1, 0, "Los geht's!"},  // no saved game
        {0, 0, "Los geht's!"},
        {5, 5, "Los geht's!"},  // saved at the current station
        {3, 5, "Los geht's!"},  // saved before it
        {9, 0, "Weiterspielen: 06 Die Felsenküste"},
        {8, 0, "Weiterspielen: Geschichte 03"},
    };
    for (const Fall& f : faelle) {
        MenueWelt welt(f.aktuell);
        welt.ablauf->gespeicherte_station = f.gespeichert;
        welt.menue().zusatz = {{"Geschichte überspringen", [] {}}};  // pause menu only
        welt.oeffnen(true);
        EXPECT_TRUE(welt.menue().ist_titelseite());
        // A continue entry brings "Von vorn" with it at index 1, so the list grows from 8 to 9
        // texts. The size is taken after that insertion, which puts the developer entry behind
        // "Beenden" in both cases.
        bool weiter = std::string(f.erstes) != "Los geht's!";
        Texte erwartet = {f.erstes,        "Leicht",    "Schwer",      "Tagebuch",
                          "Einstellungen", "Steuerung", "Mitwirkende", "Beenden"};
        if (weiter) erwartet.insert(erwartet.begin() + 1, "Von vorn");
        EXPECT_EQ(welt.texte(), mit_entwickler(erwartet, erwartet.size())) << f.gespeichert;
        EXPECT_EQ(welt.fokus_text(), f.erstes) << f.gespeichert;
        EXPECT_FALSE(
            hat(test::label_texte(welt.menue()), "Wimsel und die Flirrfahrt"));  // no heading
        EXPECT_TRUE(hat(test::label_texte(welt.menue()), "Wimsel"));             // the lettering
    }
}

TEST(MenueHaupt, ThePlainMainPageOfTheStartAndThePauseMenu) {
    Ui::titelschrift();  // the fonts stay loaded for the run: load them from the real folder
    Ui::textschrift();
    // Swaps the resource folder for one without the title picture, which turns the start menu into
    // the plain page. It has to stay alive for both blocks below.
    test::EigeneRessourcen ohne_titelbild;
    {
        MenueWelt welt(0);
        welt.ablauf->gespeicherte_station = 9;  // no continue entry without the title picture
        welt.menue().zusatz = {{"Geschichte überspringen", [] {}}};
        welt.oeffnen(true);
        EXPECT_FALSE(welt.menue().ist_titelseite());
        // Index 7 puts the developer entry before "Spiel beenden", while the title page has it at
        // the very end.
        EXPECT_EQ(welt.texte(), mit_entwickler({"Los geht's!", "Leicht", "Schwer", "Mitwirkende",
                                                "Tagebuch (0 Seiten)", "Einstellungen", "Steuerung",
                                                "Spiel beenden"},
                                               7));
        EXPECT_TRUE(hat(test::label_texte(welt.menue()), "Wimsel und die Flirrfahrt"));
        EXPECT_EQ(welt.fokus_text(), "Los geht's!");
    }
    {
        MenueWelt welt(1);
        // One page is enough to check the singular "Seite"; the block above has the plural with 0.
        welt.ablauf->seite_dazu("scenes/level01", 1, "Ein Nest.");
        int uebersprungen = 0;
        welt.menue().zusatz = {{"Geschichte überspringen", [&] { ++uebersprungen; }}};
        welt.oeffnen(false);
        EXPECT_EQ(welt.texte(),
                  mit_entwickler({"Weiterspielen", "Geschichte überspringen", "Tagebuch (1 Seite)",
                                  "Einstellungen", "Steuerung", "Neu beginnen", "Spiel beenden"},
                                 6));
        EXPECT_TRUE(hat(test::label_texte(welt.menue()), "Pause"));
        // The focus starts on "Weiterspielen", so a single step down reaches the additional entry,
        // and accept has to run its callback exactly once.
        welt.aktion("ui_down");
        welt.aktion("ui_accept");
        EXPECT_EQ(uebersprungen, 1);
    }
}

TEST(MenueHaupt, OpeningPausesAndWeiterspielenResumesOnce) {
    MenueWelt welt(1);
    int geschlossen = 0;
    welt.menue().geschlossen.connect([&] { ++geschlossen; });
    welt.oeffnen(false);
    EXPECT_TRUE(welt.tree().is_paused());
    EXPECT_TRUE(welt.menue().ist_offen());
    EXPECT_TRUE(welt.menue().is_visible());

    welt.taste(engine::Key::Space);  // presses "Weiterspielen", which has the focus
    EXPECT_EQ(geschlossen, 1);
    EXPECT_FALSE(welt.tree().is_paused());
    EXPECT_FALSE(welt.menue().ist_offen());
    EXPECT_FALSE(welt.menue().is_visible());
    EXPECT_EQ(welt.szene().spruenge, 0);  // the press that closed the menu is no jump
    // The same key now reaches the resumed scene and counts as a jump. The signal count stays at
    // 1, since a press on the closed menu must not close it again.
    welt.taste(engine::Key::Space);
    EXPECT_EQ(welt.szene().spruenge, 1);
    EXPECT_EQ(geschlossen, 1);
}

TEST(MenueHaupt, EscapeGoesBackAPageClosesThePauseMenuAndLeavesTheTitlePage) {
    struct Fall {
        bool start;
        std::vector<std::string> weg;  // entries pressed to reach the page
        const char* seite;
    };
    // Each row names the entries to press and the page they lead to. The diary entry reads
    // differently in the two menus: plain on the title page, with the page count in the pause
    // menu.
    std::vector<Fall> faelle = {
        {true, {}, "haupt"},
        {true, {"Einstellungen"}, "einstellungen"},
        {true, {"Steuerung"}, "steuerung"},
        {true, {"Tagebuch"}, "tagebuch"},
        {true, {"Mitwirkende"}, "mitwirkende"},
        {true, {"Von vorn"}, "vonvorn"},
        {false, {}, "haupt"},
        {false, {"Einstellungen"}, "einstellungen"},
        {false, {"Steuerung"}, "steuerung"},
        {false, {"Tagebuch (0 Seiten)"}, "tagebuch"},
    };
    // Added only where the entry exists, because tippen() returns false for a missing button and
    // the assertion would fail.
    if (Ablauf::entwickler()) faelle.push_back({false, {"Level wählen (Entwickler)"}, "levelwahl"});
    for (const Fall& f : faelle) {
        // Both keys have to act alike. Each gets a fresh world, since the press changes the page
        // or closes the menu: 10 rows make 20 runs, or 22 with the developer row.
        for (auto taste : {engine::Key::Escape, engine::Key::P}) {
            MenueWelt welt(f.start ? 0 : 1);
            // Later than both starting stations, 0 and 1; without it the title page would have no
            // "Von vorn" to press.
            welt.ablauf->gespeicherte_station = 9;
            welt.oeffnen(f.start);
            for (const std::string& e : f.weg) ASSERT_TRUE(welt.tippen(e)) << e;
            ASSERT_EQ(welt.menue().seite(), f.seite);
            welt.taste(taste);
            std::string wo = std::string(f.seite) + (f.start ? " start" : " pause");
            // The pause menu's main page is the one case that closes. On the start menu's main
            // page the same key leaves the menu open and the game paused.
            if (!f.start && f.weg.empty()) {
                EXPECT_FALSE(welt.menue().ist_offen()) << wo;
                EXPECT_FALSE(welt.tree().is_paused()) << wo;
                EXPECT_EQ(welt.szene().spruenge, 0);
                continue;
            }
            EXPECT_TRUE(welt.menue().ist_offen()) << wo;
            EXPECT_TRUE(welt.tree().is_paused()) << wo;
            EXPECT_EQ(welt.menue().seite(), "haupt") << wo;
            EXPECT_EQ(welt.menue().ist_titelseite(), f.start) << wo;
            EXPECT_FALSE(welt.texte().empty()) << wo;
            // Going back must leave the focus on some control, or the keyboard would have nothing
            // to act on.
            EXPECT_NE(welt.fokus(), nullptr) << wo;
        }
    }
}

TEST(MenueHaupt, StartingOverKeepsPagesSeedsAndTheHighestStation) {
    MenueWelt welt(0);
    // The 2 is no amount: samen() is 1 after this call, as checked below.
    welt.ablauf->samen_dazu("scenes/level01", 2);
    welt.ablauf->seite_dazu("scenes/level01", 1, "Ein Nest.");
    // Both fields start at 9 so that they can be told apart afterwards: starting over clears the
    // saved game but leaves the highest station.
    welt.ablauf->gespeicherte_station = 9;
    welt.ablauf->hoechste_station = 9;
    int geschlossen = 0;
    welt.menue().geschlossen.connect([&] { ++geschlossen; });
    welt.oeffnen(true);
    // With a continue entry focused at index 0, one step down is "Von vorn".
    welt.aktion("ui_down");
    welt.aktion("ui_accept");
    ASSERT_EQ(welt.menue().seite(), "vonvorn");
    EXPECT_TRUE(hat(test::label_texte(welt.menue()),
                    "Du warst schon bei „Die Felsenküste“. Wenn du von vorn beginnst, ist dieser "
                    "Spielstand weg. Dein Tagebuch bleibt."));
    EXPECT_EQ(welt.texte(), (Texte{"Dort weiterspielen", "Ja, von vorn", "Zurück"}));
    // The entry that keeps the saved game has the focus, so a second accept in a row does not
    // discard it.
    EXPECT_EQ(welt.fokus_text(), "Dort weiterspielen");

    ASSERT_TRUE(welt.tippen("Ja, von vorn"));
    EXPECT_EQ(geschlossen, 1);
    EXPECT_FALSE(welt.tree().is_paused());
    EXPECT_FALSE(welt.ablauf->hat_spielstand());
    EXPECT_EQ(welt.ablauf->hoechste_station, 9);
    EXPECT_EQ(welt.ablauf->seiten(), 1);
    EXPECT_EQ(welt.ablauf->samen(), 1);
    // Opening the same menu again shows that the page is built anew from the flow: with the saved
    // game gone, the first entry is the plain start.
    welt.oeffnen(true);
    EXPECT_EQ(welt.fokus_text(), "Los geht's!");
}

TEST(MenueHaupt, EntriesThatLeaveTheSceneLiftThePauseThemselves) {
    {
        MenueWelt welt(0);
        welt.ablauf->gespeicherte_station = 9;
        welt.oeffnen(true);
        welt.aktion("ui_accept");
        EXPECT_EQ(welt.tree().current_scene_path(), "scenes/level06");
        // The pause belongs to the tree, not to the scene, so it would outlast the change and hold
        // the new scene still if the entry did not lift it.
        EXPECT_FALSE(welt.tree().is_paused());
    }
    {
        MenueWelt welt(1);
        // As in a run, whose first scene showed the start menu: the rebuilt level shows none.
        welt.einstellungen->start_gezeigt = true;
        welt.oeffnen(false);
        // A restart keeps the scene path, so the path cannot show that anything happened; a
        // different node does.
        engine::Node* vorher = welt.tree().current_scene();
        ASSERT_TRUE(welt.tippen("Neu beginnen"));
        EXPECT_NE(welt.tree().current_scene(), vorher);
        EXPECT_EQ(welt.tree().current_scene_path(), "scenes/level01");
        EXPECT_FALSE(welt.tree().is_paused());
    }
    {
        MenueWelt welt(1);
        welt.oeffnen(false);
        ASSERT_TRUE(welt.tippen("Spiel beenden"));
        EXPECT_TRUE(welt.tree().quit_requested());
    }
}

TEST(MenueHaupt, TheDifficultyChooserSavesAndExplains) {
    MenueWelt welt(0);
    // The stored text matches no entry of STUFEN, and the page falls back to the first one, with
    // its button pressed and its explanation shown.
    welt.einstellungen->stufe = "mittel";  // not a difficulty: shown as the easy one
    welt.oeffnen(true);
    ASSERT_TRUE(welt.tippen("Einstellungen"));
    EXPECT_EQ(welt.fokus_text(), "Leicht");
    EXPECT_TRUE(welt.button("Leicht")->is_pressed());
    EXPECT_TRUE(
        hat(test::label_texte(welt.menue()), std::string(Einstellungen::STUFEN[0].erklaerung)));

    // The arrow moves the focus, and accept then makes the choice. Afterwards exactly one of the
    // two buttons is pressed, and the explanation has changed with it.
    welt.aktion("ui_right");
    EXPECT_EQ(welt.fokus_text(), "Schwer");
    welt.aktion("ui_accept");
    EXPECT_EQ(welt.einstellungen->stufe, "schwer");
    EXPECT_TRUE(welt.button("Schwer")->is_pressed());
    EXPECT_FALSE(welt.button("Leicht")->is_pressed());
    EXPECT_TRUE(
        hat(test::label_texte(welt.menue()), std::string(Einstellungen::STUFEN[1].erklaerung)));
    EXPECT_FALSE(
        hat(test::label_texte(welt.menue()), "Eine neue Stufe gilt ab dem nächsten Neubeginn."));
    // Read back from disk while the menu is still open: the choice is saved when it is made, not
    // on closing.
    engine::ConfigFile datei(engine::Paths::user_file("einstellungen.cfg"));
    datei.load();
    EXPECT_EQ(datei.get_string("spiel", "stufe"), "schwer");
}

// _ort gives a level's name without its number, "Die Felsenküste" where the continue entry says
// "06 Die Felsenküste", so that it fits into the sentence of the start-over page.
TEST(MenueHaupt, PlaceNames) {
    EXPECT_EQ(Menue::_ort(9), "Die Felsenküste");
    EXPECT_EQ(Menue::_ort(7), "Der Pass");
    EXPECT_EQ(Menue::_ort(5), "Bildergeschichte 12");
    EXPECT_EQ(Menue::_ort(39), "Abspann");
}

TEST(MenueHaupt, TheLevelChoiceOfDeveloperBuilds) {
    if (!Ablauf::entwickler()) GTEST_SKIP() << "only in developer builds";
    MenueWelt welt(1);
    welt.oeffnen(false);
    ASSERT_TRUE(welt.tippen("Level wählen (Entwickler)"));
    Texte texte = welt.texte();
    // 40 places and "Zurück". Index 9 holds the same name that the continue entry shows for saved
    // station 9.
    ASSERT_EQ(texte.size(), 41u);
    EXPECT_EQ(texte.front(), "Geschichte 01");
    EXPECT_EQ(texte[9], "06 Die Felsenküste");
    EXPECT_EQ(texte.back(), "Zurück");
    EXPECT_EQ(welt.fokus_text(), "Geschichte 01");
    ASSERT_TRUE(welt.tippen("06 Die Felsenküste"));
    EXPECT_EQ(welt.tree().current_scene_path(), "scenes/level06");
    EXPECT_FALSE(welt.tree().is_paused());
}

TEST(MenueHaupt, TheRunsFirstPlaceholderShowsTheStartMenuAndEveryOneThePauseMenu) {
    // MenueWelt does this for the other tests; here a saved game left behind could change the
    // first entry of the title page.
    std::filesystem::remove(engine::Paths::user_file("spielstand.cfg"));
    engine::SceneTree tree;
    engine::Input::install(tree);
    register_scenes(tree.registry());
    tree.add_autoload(std::make_unique<Einstellungen>());
    // The placeholders of the journey, past the stations built already.
    auto platzhalter_ab = [&](int von) {
        int i = von;
        while (!dynamic_cast<Platzhalter*>(
            tree.registry().make(std::string(Ablauf::STATIONEN[i].szene)).get()))
            ++i;
        return i;
    };
    const int erster = platzhalter_ab(0);
    const int zweiter = platzhalter_ab(erster + 1);
    tree.add_autoload(std::make_unique<Ablauf>())->gehe_zu(erster);
    tree.frame(engine::SceneTree::kPhysicsDelta);
    auto drueck = [&](engine::Key k) {
        tree.push_event(std::make_unique<engine::InputEventKey>(k, true));
        tree.push_event(std::make_unique<engine::InputEventKey>(k, false));
        tree.frame(engine::SceneTree::kPhysicsDelta);
    };
    auto* szene = dynamic_cast<Platzhalter*>(tree.current_scene());
    ASSERT_TRUE(szene);
    EXPECT_TRUE(szene->_menue->ist_offen());
    EXPECT_TRUE(szene->_menue->ist_titelseite());
    EXPECT_TRUE(tree.is_paused());
    // Another frame before the key press, as MenueWelt::oeffnen() runs one, so that the focus is
    // in place and Return has an entry to press.
    tree.frame(engine::SceneTree::kPhysicsDelta);

    drueck(engine::Key::Return);  // "Los geht's!", and no "weiter" for the scene
    EXPECT_FALSE(szene->_menue->ist_offen());
    EXPECT_EQ(tree.current_scene(), szene);
    // On to the next placeholder.
    Ablauf::get().gehe_zu(zweiter);
    tree.frame(engine::SceneTree::kPhysicsDelta);
    // The change replaced the scene node, so the pointer has to be fetched again before its menu
    // is read.
    szene = dynamic_cast<Platzhalter*>(tree.current_scene());
    ASSERT_TRUE(szene);
    EXPECT_EQ(tree.current_scene_path(), Ablauf::STATIONEN[zweiter].szene);
    // The start menu appears once in a run; from the second placeholder on, the menu waits for the
    // pause key.
    EXPECT_FALSE(szene->_menue->ist_offen());

    drueck(engine::Key::P);
    EXPECT_TRUE(szene->_menue->ist_offen());
    EXPECT_FALSE(szene->_menue->ist_titelseite());
    EXPECT_TRUE(tree.is_paused());
    drueck(engine::Key::Escape);
    EXPECT_FALSE(szene->_menue->ist_offen());
    EXPECT_FALSE(tree.is_paused());
}

TEST(MenueHaupt, ClosingStopsTheSpeechSynthesis) {
    std::vector<engine::Voice> stimmen = engine::Speech::voices("de");
    if (stimmen.empty()) GTEST_SKIP() << "no German voice";
    MenueWelt welt(1);
    welt.oeffnen(false);
    // The speech is started here and not by the menu, so closing has to silence whatever the
    // tree's synthesis is saying.
    engine::Speech& sprache = engine::Speech::of(welt.tree());
    ASSERT_TRUE(sprache.speak("Hallo, ich lese dir etwas vor.", stimmen.front().id));
    EXPECT_TRUE(sprache.is_speaking());
    welt.menue().schliessen();
    EXPECT_FALSE(sprache.is_speaking());
}
