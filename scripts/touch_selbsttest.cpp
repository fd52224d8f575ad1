// The self-test "--touchtest": fingers on the buttons of a running level, one result line.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/waits.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "scripts/level.h"
#include "scripts/menue.h"
#include "scripts/touch_tasten.h"
#include "scripts/wimsel.h"

namespace {

/// How long the test clicks through stories and openings before it gives up.
constexpr double FRIST = 60.0;
constexpr double KLICK_ABSTAND = 0.3;

engine::Vec2 mitte(std::string_view knopf) {
    for (const TouchTasten::Kreis& k : TouchTasten::kreise())
        if (k.name == knopf) return k.mitte;
    return {};
}

void bild_speichern(engine::SceneTree& baum, const std::string& ordner, const std::string& name) {
    const std::filesystem::path datei = std::filesystem::path(ordner) / (name + ".png");
    engine::Renderer* renderer = engine::Renderer::of(baum);
    if (!renderer) {
        engine::log_error("touch", "no picture without drawing: " + datei.string());
        return;
    }
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    renderer->screenshot_after_next_draw(datei.string());
}

}  // namespace

Level* TouchTasten::spielbereit() const {
    Level* level = dynamic_cast<Level*>(tree()->current_scene());
    if (!level || level->busy() || !level->_wimsel || level->_wimsel->frozen) return nullptr;
    return level;
}

void TouchTasten::melden(const std::string& zeile, int code) {
    std::printf("%s\n", zeile.c_str());
    std::fflush(stdout);
    tree()->quit(code);
}

engine::Task<> TouchTasten::_selbsttest() {
    aktiv = true;
    co_await engine::seconds(0.5);
    // The start menu starts the level.
    if (TouchZiel* z = ziel(); z && tree()->is_paused())
        if (Menue* m = z->menue(); m && m->ist_offen()) m->schliessen();
    // Clicks through the opening; the scene is looked up anew each time, as a story moves on.
    // It also waits for the buttons to show, which they do from the frame after the menu closes.
    for (double gewartet = 0; !spielbereit() || !gezeigt_; gewartet += KLICK_ABSTAND) {
        if (gewartet >= FRIST) {
            melden("TOUCHTEST FEHLER kein Level zum Spielen nach 60 s", 1);
            co_return;
        }
        co_await engine::seconds(KLICK_ABSTAND);
        // From the timers after the frame's process phase: the press arrives next frame.
        if (!spielbereit()) weiter_senden(tree()->frame_count() + 1);
    }
    engine::Handle<Level> level = spielbereit();
    // Reads as not-a-number once the level is gone, which fails every figure.
    auto ort = [&level]() -> Vec2 {
        Level* l = level.get();
        return l && l->_wimsel ? l->_wimsel->position() : Vec2{NAN, NAN};
    };

    Vec2 start = ort();
    beruehren(0, mitte("rechts"), true);
    co_await engine::seconds(1.0);
    const double rechts = ort().x - start.x;

    const Vec2 vorher = ort();
    ziehen(0, mitte("hoch_rechts"));
    co_await engine::seconds(0.3);
    const double sprung_rutschen = vorher.y - ort().y;
    const double vor = ort().x - vorher.x;
    if (auto ordner = tree()->user_arg_value("--bilder="))
        bild_speichern(*tree(), *ordner, "touch_sprung");

    beruehren(0, mitte("hoch_rechts"), false);
    co_await engine::seconds(1.0);
    beruehren(1, mitte("links"), true);
    co_await engine::seconds(0.5);
    const double x = ort().x;
    co_await engine::seconds(0.6);
    const double links = x - ort().x;

    const double y = ort().y;
    beruehren(2, mitte("hoch_links"), true);
    co_await engine::seconds(0.25);
    const double sprung_links = y - ort().y;

    beruehren(2, mitte("hoch_links"), false);
    beruehren(1, mitte("links"), false);
    co_await engine::seconds(0.3);
    const engine::Input& input = engine::Input::of(*this);
    const bool losgelassen = !input.is_action_pressed("links") &&
                             !input.is_action_pressed("rechts") &&
                             !input.is_action_pressed("springen") && gehalten_.empty();

    beruehren(3, mitte("menue"), true);
    co_await engine::seconds(0.3);
    const bool menue = tree()->is_paused();
    beruehren(3, mitte("menue"), false);

    if (!level) {
        melden("TOUCHTEST FEHLER das Level ist mitten im Test gegangen", 1);
        co_return;
    }
    std::printf("Controller verbunden: %d\n", input.connected_controller_count());
    char zeile[256];
    std::snprintf(zeile, sizeof zeile,
                  "TOUCHTEST rechts=%.0f sprung_rutschen=%.0f (dabei vor %.0f) links=%.0f "
                  "sprung_links=%.0f losgelassen=%s menue=%s",
                  rechts, sprung_rutschen, vor, links, sprung_links, losgelassen ? "true" : "false",
                  menue ? "true" : "false");
    melden(zeile, 0);
}
