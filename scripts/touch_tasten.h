#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/view.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/math/vec2.h"
#include "engine/render/canvas_layer.h"

class Level;
class TouchZiel;
namespace engine {
class Canvas;
class CanvasItem;
class InputEvent;
}  // namespace engine

/// The touch buttons: five drawn circles over a running level (left, right, two jump buttons
/// and the menu) whose touches hold the game's actions. Independently of them, a left click or
/// tap that hits no button while no menu is open confirms with a one-frame "weiter". One object
/// lives for the whole run as the third autoload; a screen layer between the dialog box and the
/// menu that keeps running while the game is paused.
class TouchTasten : public engine::CanvasLayer {
  public:
    using Vec2 = engine::Vec2;

    static constexpr int EBENE = 45;
    /// Distance of the big buttons from the left/right and the bottom edges of the view.
    static constexpr Vec2 RAND{36, 30};
    static constexpr double GROSS = 60;
    static constexpr double KLEIN = 28;
    /// The gap between a run button and the jump button above it.
    static constexpr double LUECKE = 22;
    /// A touch counts for a button within this many radii of its centre.
    static constexpr double GRIFF = 1.3;

    /// A button and the actions it holds.
    struct Knopf {
        std::string_view name;
        std::vector<std::string_view> aktionen;
    };
    /// The five buttons in the order that breaks ties.
    static const std::array<Knopf, 5> KNOPF_AKTIONEN;
    /// The jump button above each run button.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> DARUEBER = {{
        {"links", "hoch_links"},
        {"rechts", "hoch_rechts"},
    }};

    /// Where a button sits in a view of the given size.
    struct Kreis {
        std::string_view name;
        Vec2 mitte;
        double radius;
    };
    static std::array<Kreis, 5> kreise(Vec2 groesse = {engine::View::kWidth,
                                                       engine::View::kHeight});
    /// The button whose centre is nearest to the point, within GRIFF times its radius; ties go to
    /// the earlier button.
    static std::optional<std::string_view> knopf_bei(Vec2 punkt,
                                                     Vec2 groesse = {engine::View::kWidth,
                                                                     engine::View::kHeight});

    TouchTasten();
    ~TouchTasten() override;

    /// The buttons are in use on this run: a mobile platform, "--touch" or "--touchtest".
    bool aktiv = false;

    /// The buttons show now (only then do touches reach them).
    bool zeigt() const { return gezeigt_; }
    /// How many fingers hold the button.
    int gehalten(std::string_view knopf) const;
    /// The buttons a finger holds (empty for a finger that holds none).
    std::vector<std::string_view> finger(int index) const;

  protected:
    void ready() override;
    void physics_process(double delta) override;
    void process(double delta) override;
    void input(engine::InputEvent& event) override;

  private:
    class Bild;

    // Holding (touch_tasten.cpp).
    bool beruehren(int finger, Vec2 punkt, bool unten);
    bool ziehen(int finger, Vec2 punkt);
    void halten(int finger, std::vector<std::string_view> neu);
    void druecken(std::string_view knopf);
    void loslassen(std::string_view knopf);
    void alle_loslassen();
    void klicken(Vec2 punkt);
    /// Sends "weiter" pressed and releases it in the process phase of frame `los_in` (the frame
    /// the press arrives in), so the press holds for one frame.
    void weiter_senden(uint64_t los_in);
    bool menue_offen() const;
    TouchZiel* ziel() const;
    /// Lets everything go when the running scene has changed since the last look.
    void szene_pruefen();

    // Drawing (touch_tasten_bild.cpp).
    void zeichnen(engine::Canvas& canvas) const;

    // The self-test "--touchtest" (touch_selbsttest.cpp).
    engine::Task<> _selbsttest();
    /// The running scene as a level ready to play (not held by a story step, her free).
    Level* spielbereit() const;
    void melden(const std::string& zeile, int code);

    std::map<int, std::vector<std::string_view>> finger_;
    std::map<std::string_view, int> gehalten_;
    bool gezeigt_ = false;
    bool selbsttest_ = false;
    engine::Handle<engine::Node> szene_;
    /// Frame numbers after which a pending "weiter" press is released.
    std::vector<uint64_t> weiter_los_;
    engine::CanvasItem* bild_ = nullptr;
};
