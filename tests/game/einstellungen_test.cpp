/*
 * Tests the settings node against a real settings file, the input map and the audio mixer.
 * `starte` adds the node to a scene tree, where it reads the command line and the file and applies
 * the result; the tests then change values through it and look at its fields, the bindings, the
 * bus volumes, the file's text and the number of `geaendert` signals. A second scene tree on the
 * same file stands for the next run of the game. Every test begins without a file.
 */
#include "scripts/einstellungen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/audio/mixer.h"
#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace fs = std::filesystem;
using engine::Binding;
using engine::ControllerAxis;
using engine::ControllerButton;
using engine::Key;

namespace {

// The file is shared by all trees of a test, while `tree`, `input` and `mixer` belong to the main
// one only.
class EinstellungenTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::remove_all(datei()); }
    static fs::path datei() { return engine::Paths::user_file("einstellungen.cfg"); }
    // The assertion inside makes a `void` return type necessary, and a failure leaves only this
    // helper, not the test that called it.
    static void schreibe(std::string_view text) {
        ASSERT_TRUE(engine::write_file_atomic(datei(), text));
    }
    // A missing file gives a marker text instead of an empty string, so it cannot be confused with
    // an empty file.
    static std::string gespeichert() {
        return engine::read_file(datei()).value_or("<keine Datei>");
    }

    // The arguments must be set before the node is added, because it evaluates them while being
    // added. The signal is connected afterwards, so `meldungen` counts changes made by the test
    // and nothing from loading.
    Einstellungen& starte(std::vector<std::string> args = {}) {
        tree.set_user_args(std::move(args));
        auto* e = tree.add_autoload(std::make_unique<Einstellungen>());
        e->geaendert.connect([this] { ++meldungen; });
        return *e;
    }
    // Returns a copy, which a later rebinding does not alter; an unknown action gives an empty
    // list.
    std::vector<Binding> belegung(std::string_view aktion) {
        const engine::Action* a = input.map().find(aktion);
        return a ? a->bindings : std::vector<Binding>{};
    }
    double db(const char* bus) const { return mixer.bus_volume_db(mixer.bus_index(bus)); }
    bool stumm(const char* bus) const { return mixer.is_bus_muted(mixer.bus_index(bus)); }

    // `tree` has to be declared before `input` and `mixer`, whose initialisers use it. This also
    // puts the input in place before `starte` adds the node that fills its map.
    engine::SceneTree tree;
    engine::Input& input = engine::Input::install(tree);
    engine::Mixer& mixer = engine::Mixer::of(tree);
    int meldungen = 0;
};

Binding taste(Key k) {
    return Binding::key(k);
}
Binding knopf(ControllerButton b) {
    return Binding::button(b);
}

}  // namespace

TEST_F(EinstellungenTest, WithoutAFileEverythingStartsAtItsDefault) {
    Einstellungen& e = starte();
    EXPECT_EQ(e.stufe, "leicht");
    EXPECT_EQ(e.lautstaerke, (std::map<std::string, double, std::less<>>{
                                 {"Master", 0.8}, {"Musik", 0.7}, {"Geraeusche", 0.8}}));
    EXPECT_FALSE(e.vorlesen);
    EXPECT_FALSE(e.nah);
    // Master and the two buses the settings need. A wrong count ends the test here, before the
    // buses are looked up by name.
    ASSERT_EQ(mixer.bus_count(), 3);
    EXPECT_EQ(mixer.bus_send(mixer.bus_index("Musik")), engine::Mixer::kMaster);
    EXPECT_EQ(mixer.bus_send(mixer.bus_index("Geraeusche")), engine::Mixer::kMaster);
    EXPECT_NEAR(db("Musik"), 20 * std::log10(0.7), 1e-9);
    EXPECT_FALSE(fs::exists(datei())) << "nothing is written at start";

    // The order matters to the other tests: keys come first, then buttons, then the stick, and
    // rebinding replaces the first of its kind.
    EXPECT_EQ(belegung("links"), (std::vector<Binding>{taste(Key::Left), taste(Key::A),
                                                       knopf(ControllerButton::DpadLeft),
                                                       Binding::axis(ControllerAxis::LeftX, -1)}));
    EXPECT_EQ(belegung("neu"),
              (std::vector<Binding>{taste(Key::R), knopf(ControllerButton::Back)}));
    EXPECT_EQ(belegung("vollbild"), (std::vector<Binding>{taste(Key::F11)}));
    EXPECT_EQ(input.map().find("springen")->deadzone, 0.4);
    EXPECT_TRUE(input.map().action_has_event("ui_up", Binding::axis(ControllerAxis::LeftY, -1)));
    EXPECT_TRUE(input.map().action_has_event("ui_up", taste(Key::Up))) << "the defaults stay";
}

TEST_F(EinstellungenTest, StoredVolumesMergeOverTheDefaults) {
    // Only one bus is in the file. The other two must come from the defaults, so the stored table
    // may not replace the whole map.
    schreibe("[ton]\nlautstaerke = { Musik = 0.2 }\n");
    EXPECT_EQ(starte().lautstaerke, (std::map<std::string, double, std::less<>>{
                                        {"Master", 0.8}, {"Musik", 0.2}, {"Geraeusche", 0.8}}));
}

TEST_F(EinstellungenTest, VolumeInDecibelsAndMute) {
    struct Case {
        double wert;
        double db;
        bool stumm;
    };
    // Values are clamped to 0..1 and then turned into 20 * log10(value): 0.5 gives -6.02 dB, and
    // 1.7 counts as 1 and gives 0 dB. The result never goes below -80 dB, although 0.00005 alone
    // would give -86. Muting includes 0.001 but no longer 0.002. The 0.00005 row must stay last,
    // because the check of the file after the loop looks for its value.
    const Case cases[] = {
        {0.0, -80.0, true},    {0.001, -60.0, true},   {0.002, 20 * std::log10(0.002), false},
        {0.5, -6.0206, false}, {1.0, 0.0, false},      {1.7, 0.0, false},
        {-0.5, -80.0, true},   {0.00005, -80.0, true},  // kept for the file, played as 0
    };
    Einstellungen& e = starte();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wert);
        e.setze_lautstaerke("Musik", c.wert);
        EXPECT_NEAR(db("Musik"), c.db, 1e-3);
        EXPECT_EQ(stumm("Musik"), c.stumm);
        EXPECT_GE(e.lautstaerke.at("Musik"), 0.0);
        EXPECT_LE(e.lautstaerke.at("Musik"), 1.0);
    }
    EXPECT_EQ(meldungen, 0) << "moving a slider emits nothing";
    EXPECT_NE(gespeichert().find("Musik = 5e-05"), std::string::npos) << gespeichert();
    EXPECT_NEAR(db("Master"), 20 * std::log10(0.8), 1e-9) << "the other buses stay";
}

TEST_F(EinstellungenTest, RebindingReplacesOnlyTheFirstKeyOrButton) {
    Einstellungen& e = starte();
    // K takes the place of Space at the front, while Up, W and both buttons keep their places.
    // Below, a button leaves the key V alone in the same way.
    e.belege("springen", engine::InputEventKey(Key::K, true));
    EXPECT_EQ(belegung("springen"),
              (std::vector<Binding>{taste(Key::K), taste(Key::Up), taste(Key::W),
                                    knopf(ControllerButton::A), knopf(ControllerButton::DpadUp)}));
    e.belege("vorlesen", engine::InputEventControllerButton(ControllerButton::B, true));
    EXPECT_EQ(belegung("vorlesen"),
              (std::vector<Binding>{taste(Key::V), knopf(ControllerButton::B)}));
    EXPECT_EQ(meldungen, 2);
    EXPECT_EQ(e.taste("springen"), static_cast<int>(Key::K));
    EXPECT_EQ(e.knopf("vorlesen"), static_cast<int>(ControllerButton::B));

    // Only keys and buttons bind; a key known only by its layout code is refused.
    testing::internal::CaptureStderr();
    // The key code is unknown and only the layout code 'z' is given. The refusal writes a message
    // to stderr, which is captured to prove that it came; neither this nor the mouse button
    // changes a binding or emits the signal.
    e.belege("zoom", engine::InputEventKey(Key::Unknown, true, false, 'z'));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    e.belege("zoom", engine::InputEventMouseButton(engine::MouseButton::Left, true, {}));
    EXPECT_EQ(belegung("zoom"), (std::vector<Binding>{taste(Key::Z), knopf(ControllerButton::X)}));
    EXPECT_EQ(meldungen, 2);

    // The rebinding is kept for the next run.
    {
        engine::SceneTree next;
        engine::Input& next_input = engine::Input::install(next);
        next.add_autoload(std::make_unique<Einstellungen>());
        EXPECT_EQ(next_input.map().find("springen")->bindings.front(), taste(Key::K));
        EXPECT_EQ(next_input.map().find("vorlesen")->bindings.back(), knopf(ControllerButton::B));
        // Takes the second node out while its tree and input still exist; the first node, `e`,
        // goes on being used below.
        next.root().remove_child(&Einstellungen::get());
    }

    // Going back to the defaults empties the stored keys and emits the signal once, not once per
    // action.
    e.standard_belegung();
    EXPECT_EQ(belegung("springen").front(), taste(Key::Space));
    EXPECT_EQ(belegung("vorlesen").back(), knopf(ControllerButton::Y));
    EXPECT_TRUE(e.tasten.empty());
    EXPECT_EQ(meldungen, 3);
}

TEST_F(EinstellungenTest, KeysAndButtonsHaveGermanNames) {
    Einstellungen& e = starte();
    EXPECT_EQ(e.tasten_text("links"), "Pfeil links");
    EXPECT_EQ(e.tasten_text("springen"), "Leertaste");
    EXPECT_EQ(e.tasten_text("menue"), "Esc");
    EXPECT_EQ(e.tasten_text("vollbild"), "F11");
    // The dash stands for "no button": `vollbild` has only a key, and an action that does not
    // exist gets the same answer instead of an error.
    EXPECT_EQ(e.knopf_text("links"), "Kreuz links");
    EXPECT_EQ(e.knopf_text("vollbild"), "–");
    EXPECT_EQ(e.knopf_text("gibt_es_nicht"), "–");

    const std::pair<Key, const char*> tasten[] = {
        {Key::Right, "Pfeil rechts"},
        {Key::Up, "Pfeil hoch"},
        {Key::Down, "Pfeil runter"},
        {Key::Return, "Eingabe"},
        {Key::LeftShift, "Umschalt"},
        {Key::RightCtrl, "Strg"},
        {Key::LeftAlt, "Alt"},
        {Key::Tab, "Tab"},
        {Key::Backspace, "Rücktaste"},
        {Key::R, "R"},
        {Key::F5, "F5"},
    };
    // Each round replaces the first key of `zoom`, which is the one `tasten_text` names, so a
    // single action is enough for the whole table. Left and right modifier keys share one name.
    for (auto [k, name] : tasten) {
        e.belege("zoom", engine::InputEventKey(k, true));
        EXPECT_EQ(e.tasten_text("zoom"), name);
    }
    const std::pair<ControllerButton, const char*> knoepfe[] = {
        {ControllerButton::A, "A"},
        {ControllerButton::Y, "Y"},
        {ControllerButton::Start, "Start"},
        {ControllerButton::Back, "Select"},
        {ControllerButton::LeftShoulder, "LB"},
        {ControllerButton::RightShoulder, "RB"},
        {ControllerButton::DpadUp, "Kreuz hoch"},
        {ControllerButton::DpadDown, "Kreuz runter"},
        {ControllerButton::DpadRight, "Kreuz rechts"},
        {ControllerButton::LeftStick, "Stick links drücken"},
        {ControllerButton::RightStick, "Stick rechts drücken"},
        {ControllerButton::Guide, "Knopf 5"},
        {ControllerButton::Paddle1, "Knopf 16"},
    };
    // Buttons without a name of their own fall back to "Knopf" and their number, as the last two
    // rows show.
    for (auto [b, name] : knoepfe) {
        e.belege("zoom", engine::InputEventControllerButton(b, true));
        EXPECT_EQ(e.knopf_text("zoom"), name);
    }
}

TEST_F(EinstellungenTest, SettingAValueWritesItAndTellsTheListeners) {
    Einstellungen& e = starte();
    e.setze("stufe", "schwer");
    e.setze("vorlesen", true);
    e.setze("nah", true);
    EXPECT_EQ(meldungen, 3);
    EXPECT_EQ(e.stufe, "schwer");
    // The field never holds the unknown word; it is replaced by "leicht" at once. The call still
    // counts as a change, which together with the volumes below brings the signals from 3 to 5.
    e.setze("stufe", "mittel");
    EXPECT_EQ(e.stufe, "leicht") << "an unknown difficulty plays as the easy one";
    // Unlike `setze_lautstaerke`, setting the whole map emits the signal. It reaches the mixer
    // immediately: 0.5 is -6.02 dB.
    e.setze("lautstaerke", std::map<std::string, double, std::less<>>{{"Master", 0.5}});
    EXPECT_NEAR(db("Master"), -6.0206, 1e-3);
    EXPECT_EQ(meldungen, 5);

    // The next run reads the same file. The map set above held only Master, so Musik has to be
    // filled in from the defaults on loading.
    engine::SceneTree next;
    engine::Input::install(next);
    Einstellungen& wieder = *next.add_autoload(std::make_unique<Einstellungen>());
    EXPECT_EQ(wieder.stufe, "leicht");
    EXPECT_TRUE(wieder.vorlesen);
    EXPECT_TRUE(wieder.nah);
    EXPECT_EQ(wieder.lautstaerke.at("Master"), 0.5);
    EXPECT_EQ(wieder.lautstaerke.at("Musik"), 0.7) << "a missing bus keeps its default";
    next.root().remove_child(&wieder);
}

TEST_F(EinstellungenTest, DifficultyFromTheCommandLineIsNotSaved) {
    const std::pair<const char*, const char*> cases[] = {
        {"--stufe=schwer", "schwer"},
        {"--stufe=leicht", "leicht"},
        {"--stufe=", "leicht"},
        {"--stufe=SCHWER", "leicht"},
    };
    // Each argument gets a fresh tree, since it is read when the node is added. The comparison is
    // exact: an empty value or capitals end at "leicht".
    for (auto [arg, stufe] : cases) {
        engine::SceneTree t;
        engine::Input::install(t);
        t.set_user_args({arg});
        Einstellungen& e = *t.add_autoload(std::make_unique<Einstellungen>());
        EXPECT_EQ(e.stufe, stufe) << arg;
        t.root().remove_child(&e);
    }
    // Checked after all four runs, so none of them may have written a file.
    EXPECT_FALSE(fs::exists(datei()));
}

TEST_F(EinstellungenTest, BadSettingsKeepTheirGoodEntries) {
    // One file text and what must be left after loading it; the two maps list only the key and
    // button numbers that were accepted.
    struct Case {
        const char* name;
        const char* text;
        const char* stufe;
        bool vorlesen;
        double master, musik;
        std::map<std::string, int, std::less<>> tasten, knoepfe;
    };
    // Entries are judged one by one. In the volumes row 7 becomes 1 and -1.5 becomes 0, but nan
    // cannot be clamped and leaves the default 0.8. In the numbers row 14 and 1 survive, while 0,
    // negative numbers, 512, a number too large for an `int`, a string and the fraction 2.0 are
    // dropped as keys or buttons. The text that is cut short keeps the complete lines before the
    // break, but not the 0.3 from the unfinished table.
    const Case cases[] = {
        {"empty", "", "leicht", false, 0.8, 0.7, {}, {}},
        {"wrong types",
         "[spiel]\nstufe = 3\nvorlesen = \"ja\"\nnah = 1\n[ton]\nlautstaerke = 0.5\n",
         "leicht",
         false,
         0.8,
         0.7,
         {},
         {}},
        {"unknown difficulty",
         "[spiel]\nstufe = \"mittel\"\nvorlesen = true\n",
         "leicht",
         true,
         0.8,
         0.7,
         {},
         {}},
        {"volumes out of range",
         "[ton]\nlautstaerke = { Master = 7, Musik = -1.5, Geraeusche = nan, Neu = \"laut\" }\n",
         "leicht",
         false,
         1.0,
         0.0,
         {},
         {}},
        {"bad key and button numbers",
         "[steuerung]\ntasten = { springen = 14, links = -3, rechts = 512, hoch = 99999999999, "
         "runter = \"S\", zoom = 0 }\nknoepfe = { weiter = 1, links = 21, rechts = -1, hoch = 2.0 "
         "}\n",
         "leicht",
         false,
         0.8,
         0.7,
         {{"springen", 14}},
         {{"weiter", 1}}},
        {"cut short",
         "[spiel]\nstufe = \"schwer\"\nvorlesen = true\n[ton]\nlautstaerke = { Master = 0.3, Mu",
         "schwer",
         true,
         0.8,
         0.7,
         {},
         {}},
        {"garbage", "\xff\xfe\x00\x01 = = [[", "leicht", false, 0.8, 0.7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schreibe(c.text);
        engine::SceneTree t;
        engine::Input& in = engine::Input::install(t);
        // Messages about the bad texts are caught and thrown away, so they do not clutter the test
        // output.
        testing::internal::CaptureStderr();
        Einstellungen& e = *t.add_autoload(std::make_unique<Einstellungen>());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(e.stufe, c.stufe);
        EXPECT_EQ(e.vorlesen, c.vorlesen);
        EXPECT_EQ(e.lautstaerke.at("Master"), c.master);
        EXPECT_EQ(e.lautstaerke.at("Musik"), c.musik);
        EXPECT_EQ(e.lautstaerke.at("Geraeusche"), 0.8);
        EXPECT_EQ(e.tasten, c.tasten);
        EXPECT_EQ(e.knoepfe, c.knoepfe);
        // Holds for each row, including the one that gives `links` the key -3: a refused number
        // leaves the default binding working.
        EXPECT_EQ(in.map().find("links")->bindings.front(), taste(Key::Left));
        t.root().remove_child(&e);
    }
}

TEST_F(EinstellungenTest, AutotestRunsReadAndWriteNothing) {
    // The stored "schwer" differs from the default, so reading the file would show in `stufe`.
    schreibe("[spiel]\nstufe = \"schwer\"\n");
    Einstellungen& e = starte({"--autotest"});
    EXPECT_EQ(e.stufe, "leicht");
    // These four calls cover the ways to save: a single value, a slider, a rebinding and an
    // explicit `speichern`. The file must keep its text through all of them.
    e.setze("vorlesen", true);
    e.setze_lautstaerke("Master", 0.1);
    e.belege("springen", engine::InputEventKey(Key::K, true));
    e.speichern();
    EXPECT_EQ(gespeichert(), "[spiel]\nstufe = \"schwer\"\n");
    EXPECT_EQ(belegung("springen").front(), taste(Key::K)) << "the run still uses its changes";
}
