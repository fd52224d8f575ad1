/*
 * Tests rebinding on the controls page. Pressing a field starts a capture, the next fitting key or
 * controller button is bound to that field's action, and the field then shows it. The tests follow
 * this through the field's text, the settings and the focus, and also cover input that is ignored,
 * refused or cancels. The Steuerung helper opens the page for each test and finds fields by node
 * name, since their texts change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/label.h"
#include "menue_welt.h"

using engine::ControllerButton;
using engine::Key;
using test::MenueWelt;

namespace {

// The controls page of the pause menu, its focus moved to a field by the arrow keys.
struct Steuerung {
    MenueWelt welt{1};

    Steuerung() {
        welt.oeffnen(false);
        EXPECT_TRUE(welt.tippen("Steuerung"));
    }
    // Names are the action plus "_taste" for its key or "_knopf" for its controller button, such
    // as "springen_taste". Returns null when no visible button has the name.
    engine::Button* feld(const std::string& name) {
        for (engine::Button* b : welt.buttons())
            if (b->name() == name) return b;
        return nullptr;
    }
    std::string fokus_name() { return welt.fokus() ? welt.fokus()->name() : ""; }
    /// Presses the field with accept while it has the focus.
    void druecke(const std::string& name) {
        // The field has to exist on the page. The focus is set directly, so a test does not depend
        // on the number of arrow steps to it.
        feld(name)->grab_focus();
        welt.aktion("ui_accept");
    }
    // Looks for a part of a label's text, so the note may stand within a longer one.
    bool hinweis_zeigt(const std::string& text) {
        for (const std::string& t : test::label_texte(welt.menue()))
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST(MenueSteuerung, ShowsEveryActionWithItsKeyAndButtonAndFocusesTheFirstKey) {
    Steuerung s;
    EXPECT_EQ(s.fokus_name(), "links_taste");
    for (const Aktion& a : Einstellungen::AKTIONEN) {
        std::string name(a.name);
        ASSERT_TRUE(s.feld(name + "_taste")) << name;
        EXPECT_EQ(s.feld(name + "_taste")->text(), s.welt.einstellungen->tasten_text(name));
        EXPECT_EQ(s.feld(name + "_knopf")->text(), s.welt.einstellungen->knopf_text(name));
    }
    std::vector<std::string> t = s.welt.texte();
    // Two fields for each action, then the two entries checked next.
    ASSERT_EQ(t.size(), 2 * Einstellungen::AKTIONEN.size() + 2);
    EXPECT_EQ(t[t.size() - 2], "Wie am Anfang");
    EXPECT_EQ(t.back(), "Zurück");
}

TEST(MenueSteuerung, AKeyCaptureIgnoresButtonsAndBindsTheNextKey) {
    Steuerung s;
    s.druecke("springen_taste");
    EXPECT_EQ(s.feld("springen_taste")->text(), "drücken …");
    // The capture has to outlast both of these, and X must not end up as the button of "springen",
    // which keeps A.
    s.welt.knopf(ControllerButton::X);  // a button is no key
    s.welt.aktion("menue");             // nor does the menu close meanwhile
    EXPECT_EQ(s.welt.menue().seite(), "steuerung");
    EXPECT_EQ(s.feld("springen_taste")->text(), "drücken …");
    EXPECT_EQ(s.welt.einstellungen->knopf_text("springen"), "A");

    s.welt.taste(Key::Q);
    EXPECT_EQ(s.welt.einstellungen->tasten_text("springen"), "Q");
    EXPECT_EQ(s.feld("springen_taste")->text(), "Q");
    EXPECT_EQ(s.fokus_name(), "springen_taste");
    // Bound for play, and saved.
    EXPECT_TRUE(s.welt.einstellungen->tasten.contains("springen"));
    // The input map is asked as well as the settings: a binding that reached only the settings
    // would show on the page but do nothing in play.
    EXPECT_TRUE(engine::Input::of(s.welt.menue())
                    .map()
                    .action_has_event("springen", engine::Binding::key(Key::Q)));
}

TEST(MenueSteuerung, AButtonCaptureIgnoresKeysButEscapeCancels) {
    Steuerung s;
    s.druecke("zoom_knopf");
    EXPECT_EQ(s.feld("zoom_knopf")->text(), "Knopf drücken …");
    s.welt.taste(Key::Q);
    EXPECT_EQ(s.feld("zoom_knopf")->text(), "Knopf drücken …");
    s.welt.knopf(ControllerButton::LeftShoulder);
    EXPECT_EQ(s.welt.einstellungen->knopf_text("zoom"), "LB");
    EXPECT_EQ(s.feld("zoom_knopf")->text(), "LB");
    EXPECT_EQ(s.fokus_name(), "zoom_knopf");
    // The key and the button of an action are separate: a new button leaves the key Z alone.
    EXPECT_EQ(s.welt.einstellungen->tasten_text("zoom"), "Z");

    // After a binding the focus stays on the field; after a cancelled capture it is on the page's
    // first field.
    s.druecke("zoom_knopf");
    s.welt.taste(Key::Escape);  // cancels, changes nothing, and is no closing key here
    EXPECT_EQ(s.welt.menue().seite(), "steuerung");
    EXPECT_EQ(s.feld("zoom_knopf")->text(), "LB");
    EXPECT_EQ(s.fokus_name(), "links_taste");
    s.welt.taste(Key::Escape);  // now it is
    EXPECT_EQ(s.welt.menue().seite(), "haupt");
}

TEST(MenueSteuerung, EscapeCannotBeBoundAndRepeatsAreSwallowed) {
    Steuerung s;
    s.druecke("menue_taste");
    s.welt.taste(Key::Escape);
    EXPECT_EQ(s.welt.einstellungen->tasten_text("menue"), "Esc");
    // `tasten` holds only changed bindings. Escape ended the capture without an entry, so "Esc" is
    // still the default.
    EXPECT_FALSE(s.welt.einstellungen->tasten.contains("menue"));

    // A held Enter that pressed the field repeats: the repeat binds nothing and presses
    // nothing.
    s.druecke("weiter_taste");
    // The last argument marks the event as a repeat of a key already down. Taken as a new press,
    // it would bind Enter before the player chose a key.
    s.welt.tree().push_event(std::make_unique<engine::InputEventKey>(Key::Return, true, true));
    s.welt.frame();
    EXPECT_EQ(s.feld("weiter_taste")->text(), "drücken …");
    s.welt.taste(Key::B);
    EXPECT_EQ(s.welt.einstellungen->tasten_text("weiter"), "B");
}

TEST(MenueSteuerung, KeysAndButtonsOfTheFixedActionsAreRefusedWithANote) {
    struct Fall {
        const char* feld;
        Key taste;
        ControllerButton knopf;
        const char* hinweis;
    };
    // A key row leaves the button empty, and a button row has Key::Unknown, which the loop uses to
    // decide what to send.
    const Fall faelle[] = {
        {"springen_taste", Key::R, {}, "„R“ gehört schon zu „Neu beginnen“."},
        {"springen_taste", Key::F11, {}, "„F11“ gehört schon zu „Vollbild“."},
        {"springen_knopf", Key::Unknown, ControllerButton::Back,
         "„Select“ gehört schon zu „Neu beginnen“."},
    };
    for (const Fall& f : faelle) {
        Steuerung s;
        s.druecke(f.feld);
        if (f.taste != Key::Unknown)
            s.welt.taste(f.taste);
        else
            s.welt.knopf(f.knopf);
        EXPECT_TRUE(s.hinweis_zeigt(f.hinweis)) << f.hinweis;
        // Nothing else was rebound in this fresh world, so both maps must still be empty after the
        // refusal.
        EXPECT_TRUE(s.welt.einstellungen->tasten.empty());
        EXPECT_TRUE(s.welt.einstellungen->knoepfe.empty());
        // The capture goes on: the next right input binds.
        if (f.taste != Key::Unknown) {
            s.welt.taste(Key::J);
            EXPECT_EQ(s.welt.einstellungen->tasten_text("springen"), "J");
        } else {
            s.welt.knopf(ControllerButton::Y);
            EXPECT_EQ(s.welt.einstellungen->knopf_text("springen"), "Y");
        }
        // The note belongs to the refused input and disappears once a binding succeeds.
        EXPECT_FALSE(s.hinweis_zeigt(f.hinweis));
    }
}

TEST(MenueSteuerung, ASecondFieldTakesOverAndLeavingThePageEndsTheCapture) {
    Steuerung s;
    s.druecke("links_taste");
    // Finds the second field by its shown key. The first one drops its prompt and shows its old
    // key again, so just one capture runs at a time, and K goes to "rechts" alone.
    ASSERT_TRUE(s.welt.tippen("Pfeil rechts"));
    EXPECT_EQ(s.feld("links_taste")->text(), "Pfeil links");
    EXPECT_EQ(s.feld("rechts_taste")->text(), "drücken …");
    s.welt.taste(Key::K);
    EXPECT_EQ(s.welt.einstellungen->tasten_text("rechts"), "K");
    EXPECT_EQ(s.welt.einstellungen->tasten_text("links"), "Pfeil links");

    // Leaves the page in the middle of a capture. If that did not end it, the M below would become
    // the key for "hoch".
    s.druecke("hoch_taste");
    ASSERT_TRUE(s.welt.tippen("Zurück"));
    s.welt.taste(Key::M);  // no capture any more: nothing is bound
    EXPECT_EQ(s.welt.einstellungen->tasten_text("hoch"), "Pfeil hoch");
}

TEST(MenueSteuerung, WieAmAnfangRestoresEveryDefaultAtOnce) {
    Steuerung s;
    s.druecke("springen_taste");
    s.welt.taste(Key::Q);
    s.druecke("vorlesen_knopf");
    s.welt.knopf(ControllerButton::RightShoulder);
    ASSERT_TRUE(s.welt.tippen("Wie am Anfang"));
    // Defaults are restored by emptying both maps, and the fields have to be refreshed too, as the
    // texts below show.
    EXPECT_TRUE(s.welt.einstellungen->tasten.empty());
    EXPECT_TRUE(s.welt.einstellungen->knoepfe.empty());
    EXPECT_EQ(s.feld("springen_taste")->text(), "Leertaste");
    EXPECT_EQ(s.feld("vorlesen_knopf")->text(), "Y");
    EXPECT_EQ(s.fokus_name(), "links_taste");
}
