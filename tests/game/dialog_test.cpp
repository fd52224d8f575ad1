/*
 * Plays conversations, chatter and toasts in a bare tree without a level and measures when the box
 * appears, changes and hides. Buehne holds the tree, the input and one dialog; time passes only
 * through its frames, so every duration can be checked to within one frame. A press is delivered
 * at once, but the next line shows only after another frame, which is why many tests wait `kFrame`
 * after `weiter`. The tests read the box through its child nodes and not through the dialog's own
 * fields.
 */
#include "scripts/dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/speech.h"
#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/ui/containers.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "ressourcen.h"
#include "scripts/portraetkreis.h"
#include "scripts/vorleser.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct Buehne {
    // Declared first, since the input and the dialog are installed into it while the members are
    // initialised.
    engine::SceneTree tree;
    engine::Input& input = engine::Input::install(tree);
    Dialog* dialog = tree.root().add_child(std::make_unique<Dialog>());

    void warte(double sekunden) {
        // The small margin keeps rounding in the summed steps from adding a frame: 0.3 s are 18
        // frames, and `kFrame` is exactly one.
        for (double t = 0; t < sekunden - 1e-9; t += kFrame) tree.frame(kFrame);
    }
    /// Presses and lets go of "weiter"; whether the dialog took the press.
    bool weiter() {
        engine::InputEventAction druck("weiter", true);
        // Dispatched directly, so whether the press was taken is known before any frame runs.
        tree.dispatch_event(druck);
        engine::InputEventAction los("weiter", false);
        tree.dispatch_event(los);
        return druck.is_handled();
    }
    /// Seconds of frames until `fertig` holds (at most `grenze`).
    template <class F>
    double warte_bis(F fertig, double grenze = 20) {
        // Gives 0 if the condition already holds. At the limit it returns about `grenze`, which
        // then fails the caller's comparison.
        double t = 0;
        while (!fertig() && t < grenze) {
            tree.frame(kFrame);
            t += kFrame;
        }
        return t;
    }
    /// Seconds until the panel hides.
    double sichtbar_fuer() {
        return warte_bis([this] { return !dialog->sichtbar(); });
    }
    /// The box's parts of a kind, in tree order.
    template <class T>
    std::vector<T*> alle() const {
        std::vector<T*> out;
        sammle(*dialog, out);
        return out;
    }
    template <class T>
    T* finde() const {
        // `at` throws if the box has no such part, instead of handing out a bad pointer.
        return alle<T>().at(0);
    }
    /// Speaker name, text and hint.
    std::vector<engine::Label*> labels() const { return alle<engine::Label>(); }
    /// Speaker name and text shown.
    std::pair<std::string, std::string> gezeigt() const {
        // Relies on the tree order, in which the speaker's name comes before the text.
        return {labels().at(0)->text(), labels().at(1)->text()};
    }
    bool mit_portraet() const { return finde<Portraetkreis>()->is_visible(); }

  private:
    template <class T>
    static void sammle(engine::Node& n, std::vector<T*>& out) {
        if (auto* t = dynamic_cast<T*>(&n)) out.push_back(t);
        for (const auto& c : n.children()) sammle(*c, out);
    }
};

std::vector<Zeile> drei_zeilen() {
    return {{"Pips", "Eins."}, {"Wimsel", "Zwei."}, {"Pips", "Drei."}};
}

}  // namespace

TEST(Dialog, HaltingConversationNeedsOnePressPerLineAndIsDeafAtFirst) {
    Buehne b;
    engine::Task<> gespraech = b.dialog->say(drei_zeilen());
    EXPECT_TRUE(b.dialog->is_open());
    EXPECT_TRUE(b.dialog->sichtbar());
    EXPECT_EQ(b.gezeigt(), (std::pair<std::string, std::string>{"Pips", "Eins."}));

    EXPECT_FALSE(b.weiter()) << "a press in the first 0.25 s is lost and not taken";
    // 0.2 s are still within the deaf time; the next 0.1 s bring it to 0.3 s, past the 0.25 s.
    b.warte(0.2);
    EXPECT_FALSE(b.weiter());
    b.warte(0.1);
    EXPECT_TRUE(b.weiter());
    b.warte(kFrame);
    EXPECT_EQ(b.gezeigt().second, "Zwei.");
    // Waits past 0.25 s again before pressing, for this line as for the one after it.
    b.warte(0.3);
    EXPECT_TRUE(b.weiter());
    b.warte(0.3);
    EXPECT_FALSE(gespraech.done());
    EXPECT_TRUE(b.weiter());
    b.warte(kFrame);
    EXPECT_FALSE(b.dialog->sichtbar());
    EXPECT_TRUE(b.dialog->is_open()) << "open for 0.12 s after the last line";
    // The caller's task ends together with `is_open`, not already when the panel disappears.
    b.warte(0.12);
    EXPECT_FALSE(b.dialog->is_open());
    EXPECT_TRUE(gespraech.done());
    EXPECT_FALSE(b.weiter()) << "no conversation, nothing taken";
}

TEST(Dialog, NewerSayEndsTheOlderOneAndKeepsTheBox) {
    Buehne b;
    engine::Task<> alt = b.dialog->say(drei_zeilen());
    b.warte(0.5);
    // The second argument false makes it chatter, which runs on its own time.
    engine::Task<> neu = b.dialog->say({{"Liora", "Hallo ihr zwei!"}}, false);
    b.warte(kFrame);
    EXPECT_TRUE(alt.done()) << "the waiting caller goes on";
    EXPECT_FALSE(neu.done());
    EXPECT_FALSE(b.dialog->is_open()) << "chatter does not halt the play";
    EXPECT_TRUE(b.dialog->sichtbar());
    EXPECT_EQ(b.gezeigt().first, "Liora");
    EXPECT_FALSE(b.weiter()) << "chatter takes no presses";
}

TEST(Dialog, ChatterStaysByTextLengthOrByItsVoice) {
    test::EigeneRessourcen res;
    // Puts a recording of 3 s where the reader looks for exactly this speaker and text.
    res.kopie(std::filesystem::path(WIMSEL_TEST_FIXTURES) / "vorleser" / "ton_3s.mp3",
              Vorleser::pfad("Wuschelchen", "Huhu!"));
    struct Fall {
        const char* sprecher;
        std::string text;
        bool vorlesen;
        double sekunden;
    };
    // Thirty letters of two bytes each: counted as bytes they would stay for 4.7 s instead of 3.05
    // s.
    std::string umlaute;
    for (int i = 0; i < 30; ++i) umlaute += "ä";
    // The time is 1.4 s plus 0.055 s per letter, held between 2.5 and 7 s. 20 letters give just
    // 2.5, 60 give 4.7, and 200 would give 12.4 and are cut to 7.
    const Fall faelle[] = {
        {"Pips", std::string(20, 'a'), false, 2.5},
        {"Pips", std::string(60, 'a'), false, 1.4 + 0.055 * 60},
        {"Pips", std::string(200, 'a'), false, 7.0},
        {"Pips", umlaute, false, 1.4 + 0.055 * 30},       // letters counted, not bytes
        {"Wuschelchen", "Huhu!", true, 3.0 / 1.2 + 0.3},  // a recording outlasts its text
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Buehne b;
        // Switched before `say`, so that the line is read aloud from its beginning.
        b.dialog->set_speak_enabled(f.vorlesen);
        b.dialog->say({{f.sprecher, f.text}}, false);
        // For the recording 3 / 1.2 + 0.3 = 2.8 s are expected, longer than the 2.5 s its short
        // text alone would get.
        EXPECT_NEAR(b.sichtbar_fuer(), f.sekunden, kFrame + 1e-6);
    }
}

TEST(Dialog, ToastWaitsForTheConversationAndGivesUpAfterTwelveSeconds) {
    Buehne b;
    // The returned task is dropped here; the conversation goes on without anyone waiting for it.
    b.dialog->say(drei_zeilen());
    b.dialog->toast("Reisetagebuch", "Eine Seite!");
    EXPECT_EQ(b.gezeigt().first, "Pips");
    b.warte(5);
    // Three lines at 0.3 s each end the conversation after about 5.9 s, well within the toast's
    // patience of 12 s.
    for (int i = 0; i < 3; ++i) {
        b.warte(0.3);
        b.weiter();
    }
    b.warte(kFrame);
    EXPECT_FALSE(b.dialog->sichtbar());
    // 0.12 s pass until the conversation counts as closed, and up to 0.25 s more are allowed for
    // the waiting toast to follow.
    EXPECT_LE(b.warte_bis([&] { return b.dialog->sichtbar(); }), 0.12 + 0.25 + kFrame);
    EXPECT_EQ(b.gezeigt(), (std::pair<std::string, std::string>{"Reisetagebuch", "Eine Seite!"}));
    EXPECT_TRUE(b.mit_portraet()) << "the page's picture";
    EXPECT_NEAR(b.sichtbar_fuer(), 3.5, kFrame + 1e-6);

    b.dialog->say(drei_zeilen());
    b.dialog->toast("Blumensamen", "Ein Samen!");
    b.warte(12.5);
    for (int i = 0; i < 3; ++i) {
        b.weiter();
        b.warte(0.3);
    }
    // Longer than the closing time and the toast's delay together, so a toast that was still
    // waiting would show by now.
    b.warte(1);
    EXPECT_FALSE(b.dialog->sichtbar()) << "waited more than 12 s: dropped";
}

TEST(Dialog, ToastsWaitingOnOneConversationAreAllShownInTurn) {
    Buehne b;
    b.dialog->say({{"Pips", "Schau mal!"}});
    b.dialog->toast("Reisetagebuch", "Eine Seite!");
    b.dialog->toast("Blumensamen", "Ein Samen!");
    b.warte(0.3);
    b.weiter();
    b.warte_bis([&] { return b.gezeigt().first == "Reisetagebuch"; });
    // Asks for a visible box too, so the second toast is not timed while the panel is hidden.
    double bis_zum_zweiten =
        b.warte_bis([&] { return b.dialog->sichtbar() && b.gezeigt().first == "Blumensamen"; });
    // The first toast keeps its full 3.5 s. Toasts that waited follow one another, unlike one
    // called while another is showing, which replaces it.
    EXPECT_GE(bis_zum_zweiten, 3.5 - 1e-6);
    EXPECT_LE(bis_zum_zweiten, 3.75 + kFrame);
    EXPECT_NEAR(b.sichtbar_fuer(), 3.5, kFrame + 1e-6);
}

TEST(Dialog, NewerToastReplacesTheOlderAndItsTimeCounts) {
    Buehne b;
    b.dialog->toast("Tipp", "Spring!");
    b.warte(1);
    b.dialog->toast("Reisetagebuch", "Eine Seite!");
    EXPECT_EQ(b.gezeigt().first, "Reisetagebuch");
    // Four seconds after the first toast, whose 3.5 s are over. The second came at 1 s and lasts
    // until 4.5 s, which leaves 0.5 s.
    b.warte(3);
    EXPECT_TRUE(b.dialog->sichtbar()) << "the first toast's time is over, but not its box";
    EXPECT_NEAR(b.sichtbar_fuer(), 0.5, kFrame + 1e-6);

    // A conversation takes the box from a toast; the toast does not hide it.
    b.dialog->toast("Tipp", "Spring!");
    b.warte(1);
    b.dialog->say({{"Pips", "Jetzt rede ich."}});
    // The toast would have hidden the box 2.5 s after the conversation began; this wait goes past
    // that moment.
    b.warte(4);
    EXPECT_TRUE(b.dialog->sichtbar());
    EXPECT_EQ(b.gezeigt().first, "Pips");
}

TEST(Dialog, PortraitPopsForANewSpeakerOnlyAndHidesWithoutAPicture) {
    Buehne b;
    auto* kreis = b.finde<Portraetkreis>();
    b.dialog->say({{"Pips", "Ich habe ein Bild."},
                   {"Pips", "Immer noch ich."},
                   {"Erzählung", "Ich habe keins."}});
    EXPECT_TRUE(b.mit_portraet());
    EXPECT_DOUBLE_EQ(kreis->scale().x, 0.8);
    double groesste = 0;
    // Measured in each frame, because the swing past full size is over again when the 18 frames or
    // 0.3 s end.
    for (int i = 0; i < 18; ++i) {
        b.warte(kFrame);
        groesste = std::max(groesste, kreis->scale().x);
    }
    EXPECT_GT(groesste, 1.01) << "the back ease swings past full size";
    EXPECT_DOUBLE_EQ(kreis->scale().x, 1.0);

    b.weiter();
    b.warte(kFrame);
    EXPECT_EQ(b.gezeigt().second, "Immer noch ich.");
    // A second pop would have set the scale back to 0.8 at this point.
    EXPECT_DOUBLE_EQ(kreis->scale().x, 1.0) << "the same speaker does not pop again";
    b.warte(0.3);
    b.weiter();
    b.warte(kFrame);
    EXPECT_FALSE(b.mit_portraet());
}

TEST(Dialog, SwitchingReadingAloudReadsTheShownLineOrStopsTheVoice) {
    Buehne b;
    engine::Speech& speech = engine::Speech::of(b.tree);
    b.dialog->say({{"Wimsel", "Hallo, kleiner Wald!"}});
    EXPECT_FALSE(speech.is_speaking());
    // No frame runs between the switch and the check, so the voice has to start within the call
    // itself, and likewise stop below.
    b.dialog->set_speak_enabled(true);
    EXPECT_TRUE(speech.is_speaking()) << "reads the line already shown";
    b.dialog->set_speak_enabled(false);
    EXPECT_FALSE(speech.is_speaking()) << "stops at once";
    EXPECT_TRUE(b.dialog->sichtbar()) << "the line stays";
}

TEST(Dialog, NothingMovesWhilePaused) {
    Buehne b;
    b.dialog->say({{"Pips", "Kurz."}}, false);
    b.tree.set_paused(true);
    b.warte(10);
    EXPECT_TRUE(b.dialog->sichtbar());
    b.tree.set_paused(false);
    // The 10 s of pause count for nothing: the full 2.5 s are still ahead, the least time even for
    // a text of five letters.
    EXPECT_NEAR(b.sichtbar_fuer(), 2.5, kFrame + 1e-6);

    b.dialog->say(drei_zeilen());
    // Gets past the deaf time first, so that only the pause can be the reason why the press is not
    // taken.
    b.warte(0.3);
    b.tree.set_paused(true);
    EXPECT_FALSE(b.weiter()) << "no input while paused";
}

TEST(Dialog, PanelKeepsTheHudsCornerFreeAndWrapsTextToTheRoomLeft) {
    Buehne b;
    engine::Gui& gui = engine::Gui::install(b.tree);
    auto* panel = b.finde<engine::PanelContainer>();
    auto* text = b.labels().at(1);
    struct Fall {
        Zeile zeile;
        bool anhalten;
        double textbreite;
    };
    // 1280 - 312 - 14 = 954 wide: minus the margins 8 (30 without a portrait) and 22, the
    // portrait's 68 and the hint's 80.
    const Fall faelle[] = {
        {{"Pips", "Mit Bild und Hinweis."}, true, 954 - 8 - 22 - 68 - 80},
        {{"Erzählung", "Ohne Bild."}, true, 954 - 30 - 22 - 80},
        {{"Pips", "Plaudern ohne Hinweis."}, false, 954 - 8 - 22 - 68},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile.sprecher);
        b.dialog->say({f.zeile}, f.anhalten);
        // No frame runs in this test, so the new sizes exist only after this call.
        gui.update_layout();
        EXPECT_EQ(panel->position(), engine::Vec2(312, 8));
        EXPECT_EQ(panel->size().x, 954);
        EXPECT_NEAR(text->size().x, f.textbreite, 0.5);
    }
    // The last case is still shown, with a portrait but no hint. A wider view gives all the extra
    // room to the text: 1274 px of panel leave 1176 for it.
    gui.set_view_size({1600, 720});
    gui.update_layout();
    EXPECT_EQ(panel->size().x, 1600 - 312 - 14);
    EXPECT_NEAR(text->size().x, 1600 - 312 - 14 - 8 - 22 - 68, 0.5);
}
