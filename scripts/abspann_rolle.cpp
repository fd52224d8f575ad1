// The roll of the credits: its labels and gaps, the friends' rows with their portrait discs,
// and the lines of the credits file.
#include <algorithm>
#include <memory>

#include "engine/app/view.h"
#include "engine/render/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "scripts/abspann.h"
#include "scripts/portraetkreis.h"
#include "scripts/ui.h"

using engine::Color;
using engine::Control;
using engine::Label;
using engine::SizeFlags;
using engine::Vec2;

namespace {

constexpr Color UMRISS = Color::rgb(0x3a2214);
constexpr Color SCHATTEN{0, 0, 0, 0.4f};
constexpr Color BILDZEILE = Color::rgb(0xf3e2c4);
// The sizes depend on each other: the margin leaves a field of 120 - 2 * 8 = 104 px for the
// picture, and the ring leaves a radius of 60 - 3 = 57 px for the cut.
constexpr double SCHEIBE = 120;
constexpr double RING = 3;
constexpr double BILD_RAND = 8;

// A portrait on a paper disc with a gold ring; the picture sits whole inside the disc less its
// margin and is cut to the inside of the ring.
class Scheibe : public Control {
  public:
    explicit Scheibe(engine::TextureRef bild) : bild_(std::move(bild)) {
        set_custom_minimum_size({SCHEIBE, SCHEIBE});
        // Drawing uses the fixed size, so the row must not stretch the disc to its own height.
        set_size_flags_vertical(SizeFlags::ShrinkCenter);
        set_mouse_filter(engine::MouseFilter::Ignore);
    }

  protected:
    void draw_control(engine::Canvas& canvas) override {
        engine::BoxStyle stil;
        stil.fill = Ui::PAPIER;
        // A corner radius of half the side turns the square box into a circle.
        stil.radius = SCHEIBE / 2;
        stil.border_width = RING;
        stil.border_color = Abspann::GOLD;
        canvas.draw_box({{0, 0}, {SCHEIBE, SCHEIBE}}, stil);
        // Without a usable picture the empty disc remains, so the row keeps its layout. The size
        // check also protects the division below.
        if (!bild_ || bild_->width() <= 0 || bild_->height() <= 0) return;
        double feld = SCHEIBE - 2 * BILD_RAND;
        Vec2 b = bild_->size();
        // The smaller factor fits the whole picture without distortion. A picture of 200 x 400
        // gets min(0.52, 0.26) = 0.26, is shown at 52 x 104 and starts at (34, 8).
        Vec2 gezeigt = b * std::min(feld / b.x, feld / b.y);
        Vec2 ecke = Vec2{SCHEIBE, SCHEIBE} * 0.5 - gezeigt * 0.5;
        // The cut is still needed for a picture that fits the field: the corners of a 104 px
        // square lie about 73 px from the centre, outside the 57 px circle.
        kreisbild(canvas, bild_, {ecke, gezeigt}, {SCHEIBE / 2, SCHEIBE / 2}, SCHEIBE / 2 - RING);
    }

  private:
    engine::TextureRef bild_;
};

}  // namespace

// Hands the label over without a parent, so the caller can still change it and choose where it
// goes: into the roll, into a friend's column or directly into the scene.
std::unique_ptr<Label> Abspann::_schrift(std::string text, double groesse, engine::Font schrift,
                                         Color farbe) const {
    auto label = std::make_unique<Label>(std::move(text));
    label->set_font(std::move(schrift));
    label->set_font_size(groesse);
    label->set_font_color(farbe);
    label->set_outline(10, UMRISS);
    label->set_shadow(SCHATTEN, {0, 3});
    label->set_horizontal_alignment(engine::HAlign::Center);
    return label;
}

// Needs _rolle to be set. The roll owns the label, and the reference returned is valid as long as
// the label stays there.
Label& Abspann::_zeile(std::string text, double groesse, engine::Font schrift, Color farbe) {
    return *_rolle->add_child(_schrift(std::move(text), groesse, std::move(schrift), farbe));
}

// The roll's separation applies on both sides of the gap, so a gap of 18 px puts 14 + 18 + 14 = 46
// px between two lines.
void Abspann::_luecke(double hoehe) {
    auto luecke = std::make_unique<Control>();
    luecke->set_custom_minimum_size({0, hoehe});
    luecke->set_mouse_filter(engine::MouseFilter::Ignore);
    _rolle->add_child(std::move(luecke));
}

void Abspann::_freund(const Freund& freund) {
    auto reihe = std::make_unique<engine::HBox>();
    reihe->set_separation(26);
    reihe->set_alignment(engine::BoxAlignment::Center);
    reihe->set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    reihe->set_mouse_filter(engine::MouseFilter::Ignore);
    reihe->add_child(std::make_unique<Scheibe>(Ui::portraet(freund.portraet)));

    auto* spalte = reihe->add_child(std::make_unique<engine::VBox>());
    // The fixed minimum width gives the rows equal widths as long as their texts fit into 560 px:
    // 120 + 26 + 560 = 706 px. As each row is centred on its own, this is what lines the discs up
    // below each other.
    spalte->set_custom_minimum_size({560, 0});
    spalte->set_alignment(engine::BoxAlignment::Center);
    // The negative value pulls the caption closer to the name than the line heights would allow.
    spalte->set_separation(-4);
    spalte->set_mouse_filter(engine::MouseFilter::Ignore);
    auto name = _schrift(std::string(freund.name), 38, Ui::titelschrift(), Ui::PAPIER);
    // _schrift centres its text, but beside a portrait it has to start at the column's left edge.
    name->set_horizontal_alignment(engine::HAlign::Left);
    spalte->add_child(std::move(name));
    // No label is added for an empty caption, so the name alone is centred at the height of the
    // disc, as for "Das Steinböckchen".
    if (!freund.zeile.empty()) {
        auto zeile = _schrift(std::string(freund.zeile), 26, Ui::textschrift(), BILDZEILE);
        zeile->set_horizontal_alignment(engine::HAlign::Left);
        spalte->add_child(std::move(zeile));
    }
    _rolle->add_child(std::move(reihe));
}

void Abspann::_mitwirkende(std::string_view text) {
    using Art = MitwirkendeZeile::Art;
    _zeile("Mitwirkende", 40, Ui::titelschrift(), GOLD);
    _luecke(6);
    for (const MitwirkendeZeile& z : Mitwirkende::zeilen(text)) {
        switch (z.art) {
            // The roll has a single column, so a column change becomes the same gap as an empty
            // line.
            case Art::Spaltenwechsel:
            case Art::Leer:
                _luecke(18);
                break;
            // Comment lines leave no trace, not even a gap.
            case Art::Kommentar:
                break;
            case Art::Ueberschrift:
                _zeile(z.text, 26, Ui::titelschrift(), GOLD);
                break;
            case Art::Name:
                _zeile(z.text, 32, Ui::textschrift(), Ui::PAPIER);
                break;
        }
    }
}

// Fills the roll from top to bottom, so the order of the calls is the order on screen. Its height
// follows from the content, and process reads it to find the end, so added lines lengthen the
// credits without further changes.
void Abspann::_rolle_bauen() {
    auto rolle = std::make_unique<engine::VBox>();
    rolle->set_separation(14);
    rolle->set_custom_minimum_size({900, 0});
    _rolle_y = engine::View::kHeight + 40;
    // Centres the 900 px width. Later only the vertical position changes, as process passes the x
    // value on unchanged.
    rolle->set_position({(engine::View::kWidth - 900) / 2, _rolle_y});
    rolle->set_mouse_filter(engine::MouseFilter::Ignore);
    // Must be set before the first _zeile, _luecke or _freund, since they add to the roll through
    // this pointer.
    _rolle = add_child(std::move(rolle));

    _zeile("Wimsel", 96, Ui::titelschrift(), GOLD);
    _zeile("und die Flirrfahrt", 44, Ui::titelschrift(), Ui::PAPIER);
    _luecke(90);
    _zeile("Die Freunde der Reise", 40, Ui::titelschrift(), GOLD);
    _luecke(10);
    for (const Freund& freund : FREUNDE) _freund(freund);
    _luecke(90);
    _mitwirkende(Mitwirkende::lesen());
    _luecke(90);
    _zeile("Danke fürs Mitreisen!", 48, Ui::titelschrift(), GOLD);
    _luecke(30);
    _zeile(
        "Mach doch im Garten eine kleine Pfütze aus Lehm!\n"
        "Dann können die Schwalben dort bald ihr Nest bauen.",
        26, Ui::textschrift(), Ui::PAPIER);
}
