/*
 * Plays the credits in two phases, split by _fertig. First process moves the roll upwards until it
 * has left the screen; then _am_ende fades in the closing word and after it the key hint, which
 * process makes pulse. Input that leaves the scene goes through _zum_start, which hands over to
 * Ablauf. In a test run the same course is sped up, can take screenshots at intervals and ends the
 * program by itself.
 */
#include "scripts/abspann.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/texture.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/rects.h"
#include "scripts/ablauf.h"
#include "scripts/einstellungen.h"
#include "scripts/ui.h"

using engine::CanvasItem;
using engine::Color;
using engine::LayoutPreset;
using engine::MouseFilter;

namespace {

constexpr Color KLARFARBE = Color::rgb(0x2b1d14);
constexpr Color SCHLEIER{0.1f, 0.06f, 0.03f, 0.62f};
// Both colours are white and differ only in alpha, so a fade between them never tints the label.
constexpr Color UNSICHTBAR{1, 1, 1, 0};
constexpr Color SICHTBAR{1, 1, 1, 1};
/// The roll stops once its bottom edge is above this line.
constexpr double ROLLE_WEG = -20;
constexpr double FOTO_ABSTAND = 1.5;

}  // namespace

Abspann::Abspann() {
    set_name("Abspann");
}

Abspann::~Abspann() = default;

// The order of the children is the drawing order: picture, veil, roll, closing word, hint. The
// roll must exist before the first process call, which uses it without a check.
void Abspann::ready() {
    set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    set_mouse_filter(MouseFilter::Ignore);
    engine::SceneCanvas::of(*tree()).set_clear_color(KLARFARBE);
    _autotest = tree()->has_user_arg("--autotest");
    _bilder = tree()->user_arg_value("--bilder=").value_or("");

    _hintergrund();
    auto* schleier = add_child(std::make_unique<engine::ColorRect>(SCHLEIER));
    schleier->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    schleier->set_mouse_filter(MouseFilter::Ignore);
    _rolle_bauen();

    _ende = add_child(_schrift("Ende", 120, Ui::titelschrift(), GOLD));
    _ende->set_anchors_and_offsets_preset(LayoutPreset::Center);
    _ende->set_modulate(UNSICHTBAR);

    std::string hinweis = "Weiter: " + Einstellungen::get().tasten_text("weiter");
    _hinweis = add_child(_schrift(std::move(hinweis), 22, Ui::titelschrift(), Ui::PAPIER));
    _hinweis->set_anchors_and_offsets_preset(LayoutPreset::CenterBottom, {0, 40});
    _hinweis->set_modulate(UNSICHTBAR);
}

// Without the picture file the scene still works, with the clear colour behind the veil.
void Abspann::_hintergrund() {
    if (!engine::Texture::exists(BILD)) return;
    auto* bild = add_child(std::make_unique<engine::TextureRect>(engine::Texture::load(BILD)));
    bild->set_expand(true);
    bild->set_stretch_mode(engine::StretchMode::KeepAspectCovered);
    bild->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    bild->set_mouse_filter(MouseFilter::Ignore);
    // The slow zoom to 1.12 over 90 seconds grows around this point instead of the top left
    // corner.
    bild->set_pivot_offset({640, 300});
    create_tween()->tween_property(bild, &Control::scale, &Control::set_scale,
                                   engine::Vec2{1.12, 1.12}, 90.0);
}

void Abspann::process(double delta) {
    _zeit += delta;
    if (!_fertig) {
        const engine::Input& input = engine::Input::of(*this);
        bool schnell = _autotest || input.is_action_pressed("springen") ||
                       input.is_action_pressed("weiter") || input.is_action_pressed("rechts");
        // The exact position is summed up in _rolle_y and not read back from the control, which
        // sits on whole pixels. At 60 frames per second the normal step is only 0.8 px, so
        // rounding in each frame would change the speed. Sped up, the roll moves at 240 px per
        // second.
        _rolle_y -= TEMPO * (schnell ? SCHNELL : 1.0) * delta;
        _rolle->set_position({_rolle->position().x, _rolle_y});
        // The height is asked for anew in each frame. A roll 3000 px high ends once its top is
        // above -3020.
        if (_rolle_y + _rolle->combined_minimum_size().y < ROLLE_WEG) _am_ende();
    } else if (_ende_da()) {
        // The pulse grows in with the hint's own fade, which begins only after "Ende" is in.
        double puls = 0.55 + 0.45 * std::sin(4 * _zeit);
        _hinweis->set_modulate({1, 1, 1, static_cast<float>(_hinweis_deckung * puls)});
    }
    if (!_autotest) return;
    // Starts at 0, so the first frame already takes a picture.
    _foto -= delta;
    if (!_bilder.empty() && _foto <= 0) {
        _foto = FOTO_ABSTAND;
        char name[32];
        std::snprintf(name, sizeof name, "abspann_%02d.png", _fotos);
        _foto_machen(name);
        ++_fotos;
    }
}

// Runs once, because _fertig closes the branch in process that calls it. The two tween steps run
// one after the other, 1.5 and then 0.8 seconds.
void Abspann::_am_ende() {
    _fertig = true;
    std::shared_ptr<engine::Tween> blende = create_tween();
    blende->tween_property(_ende, &CanvasItem::modulate, &CanvasItem::set_modulate, SICHTBAR, 1.5);
    blende->tween_method<double>([this](const double& d) { _hinweis_deckung = d; }, 0.0, 1.0, 0.8);
    if (_autotest) _autotest_ende(std::move(blende));
}

// The threshold lies below 1, so keys work slightly before the fade is complete.
bool Abspann::_ende_da() const {
    return _ende->modulate().a > 0.9f;
}

// Holds its own reference to the tween while waiting for it. The result line is flushed before
// quit so that it reaches a piped output.
engine::Task<> Abspann::_autotest_ende(std::shared_ptr<engine::Tween> blende) {
    co_await *blende;
    co_await engine::seconds(0.3);
    if (!_bilder.empty()) _foto_machen("abspann_ende.png");
    std::printf("AUTOTEST ABSPANN freunde=%d zeit=%.1f\n", static_cast<int>(FREUNDE.size()), _zeit);
    std::fflush(stdout);
    tree()->quit(0);
}

void Abspann::_foto_machen(const std::string& name) {
    // The picture is read back after this frame is drawn, so the first one shows the scene.
    engine::Renderer* renderer = engine::Renderer::of(*tree());
    if (!renderer) {
        engine::log_once("abspann", "no screenshots without a window: " + _bilder);
        return;
    }
    renderer->screenshot_after_next_draw(_bilder + "/" + name);
}

// "menue" leaves at any time. "weiter" and "springen" count only once the closing word is in,
// because before that they speed up the roll and a press would otherwise cut the credits short.
// Other events stay unhandled for other nodes.
void Abspann::unhandled_input(engine::InputEvent& event) {
    bool verlassen = event.is_action_pressed("menue");
    if (_fertig && _ende_da())
        verlassen =
            verlassen || event.is_action_pressed("weiter") || event.is_action_pressed("springen");
    if (!verlassen) return;
    event.set_handled();
    _zum_start();
}

void Abspann::_zum_start() {
    // A second press before the scene changes must not save and change again.
    if (_verlassen) return;
    _verlassen = true;
    // Must be reset before station 0 is entered so that its start menu appears again. Entering it
    // also saves station 0, which hat_spielstand treats as no saved game, while the highest
    // station stays.
    Einstellungen::get().start_gezeigt = false;
    Ablauf::get().gehe_zu(0);
}
