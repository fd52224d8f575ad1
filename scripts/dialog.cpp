/*
 * Runs a speech box that conversations and toasts share, each as a coroutine that sets the labels,
 * starts the voice and then waits. Every `say` takes a new `nummer_` and compares it after its
 * waits, so a newer call ends an older one without any cancelling. `input` only sets `weiter_`,
 * which the loop in `say` polls once a frame. Toasts hold back while `belegt()` is true and queue
 * by number. Whatever changes the portrait, the hint or the view size ends in `anordnen`, which
 * works out the text width again.
 */
#include "scripts/dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/core/waits.h"
#include "engine/ui/containers.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box.h"
#include "scripts/portraetkreis.h"
#include "scripts/ui.h"
#include "scripts/vorleser.h"

using engine::SizeFlags;

namespace {

constexpr double kTaub = 0.25;
constexpr double kNachlauf = 0.12;
constexpr double kToastTakt = 0.25;
constexpr double kToastGeduld = 12.0;

std::shared_ptr<engine::StyleBoxFlat> panelstil() {
    engine::FlatStyle s;
    s.fill = Ui::PAPIER.with_alpha(0.86f);
    s.border = engine::Margins::all(2);
    s.border_color = Ui::HOLZ_HELL.with_alpha(0.8f);
    s.radius = engine::CornerRadii::all(36);
    s.shadow_color = engine::Color(0.25f, 0.15f, 0.05f, 0.15f);
    s.shadow_size = 6;
    auto stil = std::make_shared<engine::StyleBoxFlat>(s);
    stil->set_content_margins({8, 6, 22, 6});
    return stil;
}

std::unique_ptr<engine::Label> beschriftung(engine::Font schrift, double groesse,
                                            engine::Color farbe) {
    auto label = std::make_unique<engine::Label>();
    label->set_font(std::move(schrift));
    label->set_font_size(groesse);
    label->set_font_color(farbe);
    return label;
}

// Letters, not bytes: an umlaut counts once.
double zeichen(std::string_view text) {
    // UTF-8 continuation bytes have the top bits 10 and are skipped: "für" takes four bytes and
    // counts 3.
    return static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

Dialog::Dialog() : CanvasLayer(10) {
    set_name("Dialog");
    panel_ = add_child(std::make_unique<engine::PanelContainer>());
    stil_ = panelstil();
    panel_->set_panel_style(stil_);
    panel_->set_anchors(0, 0, 1, 0);
    panel_->set_offsets(LINKS, OBEN, -RAND, OBEN);
    panel_->set_mouse_filter(engine::MouseFilter::Ignore);

    auto* reihe = panel_->add_child(std::make_unique<engine::HBox>());
    reihe->set_separation(12);
    kreis_ = reihe->add_child(std::make_unique<Portraetkreis>(KREIS));
    kreis_->set_size_flags_vertical(SizeFlags::ShrinkCenter);

    auto* spalte = reihe->add_child(std::make_unique<engine::VBox>());
    spalte->set_separation(-4);
    spalte->set_size_flags_vertical(SizeFlags::ShrinkCenter);
    name_ = spalte->add_child(beschriftung(Ui::titelschrift(), 15, Ui::AKZENT));
    text_ = spalte->add_child(beschriftung(Ui::textschrift(), 21, Ui::TINTE));
    text_->set_line_spacing(-3);
    text_->set_autowrap(true);

    hinweis_ = reihe->add_child(beschriftung(Ui::titelschrift(), 13, Ui::HOLZ));
    hinweis_->set_text("weiter ●");
    hinweis_->set_horizontal_alignment(engine::HAlign::Right);
    hinweis_->set_size_flags_horizontal(SizeFlags::ExpandFill);
    hinweis_->set_size_flags_vertical(SizeFlags::ShrinkEnd);

    vorleser_ = add_child(std::make_unique<Vorleser>());
    panel_->hide();
}

Dialog::~Dialog() = default;

void Dialog::ready() {
    engine::Gui::install(*tree()).view_resized.connect(*this, [this](engine::Vec2) { anordnen(); });
    anordnen();
}

engine::Task<> Dialog::say(std::vector<Zeile> zeilen, bool anhalten) {
    // An older `say` sees the changed number after its current wait and returns without touching
    // the flags, which by then describe this call.
    uint64_t nummer = ++nummer_;
    is_open_ = anhalten;
    plaudern_ = !anhalten;
    wartet_ = false;
    // Marks start at 1, so 0 matches no toast: one still sitting out its time will not hide this
    // conversation's panel.
    toast_marke_ = 0;
    panel_->show();
    for (const Zeile& zeile : zeilen) {
        zeige(zeile, anhalten);
        double stimme = vorlesen(zeile);
        if (anhalten) {
            // `wartet_` is still false here, so `input` lets presses pass and a hasty second press
            // cannot skip the new line.
            co_await engine::seconds(kTaub);
            if (nummer != nummer_) co_return;
            // `weiter_` is still true from the previous line's press; unless it is cleared before
            // `wartet_` opens, this line would turn at once.
            weiter_ = false;
            wartet_ = true;
            while (!weiter_ && nummer == nummer_) co_await engine::next_frame();
            if (nummer != nummer_) co_return;
            wartet_ = false;
        } else {
            // 40 letters give 1.4 + 2.2 = 3.6 s; up to 20 letters get the minimum of 2.5 s, and
            // from 102 on the cap of 7 s holds. A voice of 5 s stretches the 3.6 s to 5.3 s.
            double lesezeit = std::clamp(1.4 + 0.055 * zeichen(zeile.text), 2.5, 7.0);
            co_await engine::seconds(std::max(stimme + 0.3, lesezeit));
        }
        if (nummer != nummer_) co_return;
    }
    vorleser_->beenden();
    verstecke();
    plaudern_ = false;
    // The panel is already hidden, but `is_open_` keeps the box taken a little longer. If a newer
    // `say` starts meanwhile, the flag is its own and stays untouched.
    co_await engine::seconds(kNachlauf);
    if (nummer == nummer_) is_open_ = false;
}

engine::Task<> Dialog::toast(std::string titel, std::string text) {
    // Notices that had to wait show one after another once the box is free, so a page and a
    // seed found during one conversation are both seen. Only the time spent waiting for a
    // conversation counts toward giving up.
    uint64_t wartenummer = 0;
    if (belegt()) {
        wartenummer = ++letzte_wartenummer_;
        wartende_toasts_.push_back(wartenummer);
        double gewartet = 0.0;
        // The toast's number stays queued for the whole loop, so `front()` has an element to read.
        // It leaves the queue only after its display time or on giving up, which is what lets the
        // next one move up.
        while (belegt() || wartende_toasts_.front() != wartenummer) {
            if (belegt()) {
                if (gewartet >= kToastGeduld) {
                    std::erase(wartende_toasts_, wartenummer);
                    co_return;
                }
                gewartet += kToastTakt;
            }
            co_await engine::seconds(kToastTakt);
        }
    }
    Zeile zeile{std::move(titel), std::move(text)};
    panel_->show();
    zeige(zeile, false);
    double stimme = vorlesen(zeile);
    uint64_t marke = ++letzte_marke_;
    toast_marke_ = marke;
    co_await engine::seconds(std::max(3.5, stimme + 0.3));
    // A later toast has taken a new mark and a conversation has reset it; in both cases the panel
    // now shows something else and must stay.
    if (toast_marke_ == marke && !belegt()) verstecke();
    if (wartenummer != 0) std::erase(wartende_toasts_, wartenummer);
}

bool Dialog::sichtbar() const {
    return panel_->is_visible();
}

void Dialog::set_speak_enabled(bool on) {
    if (on == speak_enabled_) return;
    speak_enabled_ = on;
    // The text is read back from the labels, so this works for a toast as well as for a
    // conversation line.
    if (!on)
        vorleser_->beenden();
    else if (sichtbar())
        vorleser_->lies(name_->text(), text_->text());
}

void Dialog::input(engine::InputEvent& event) {
    if (!wartet_ || !event.is_action_pressed("weiter")) return;
    // Taken here, so the press that turns the page makes no jump and reaches no other receiver.
    event.set_handled();
    weiter_ = true;
}

void Dialog::process(double) {
    if (!hinweis_->is_visible() || !sichtbar()) return;
    double ms = tree()->time() * 1000.0;
    // The opacity swings between 0.1 and 1.0, about once a second.
    hinweis_->set_modulate(
        engine::Color(1, 1, 1, static_cast<float>(0.55 + 0.45 * std::sin(ms * 0.006))));
}

void Dialog::zeige(const Zeile& zeile, bool hinweis) {
    name_->set_text(zeile.sprecher);
    text_->set_text(zeile.text);
    hinweis_->set_visible(hinweis);
    // `pop()` runs only when the speaker changes or the box was hidden in between. The flag is
    // needed because an empty speaker name would equal the cleared `sprecher_`.
    if (!hat_sprecher_ || zeile.sprecher != sprecher_) {
        sprecher_ = zeile.sprecher;
        hat_sprecher_ = true;
        engine::TextureRef bild = Ui::portraet(zeile.sprecher);
        kreis_->set_bild(bild);
        kreis_->set_visible(bild != nullptr);
        kreis_->pop();
    }
    anordnen();
}

void Dialog::verstecke() {
    panel_->hide();
    hat_sprecher_ = false;
    sprecher_.clear();
}

double Dialog::vorlesen(const Zeile& zeile) {
    return speak_enabled_ ? vorleser_->lies(zeile.sprecher, zeile.text) : 0.0;
}

void Dialog::anordnen() {
    if (!is_inside_tree()) return;
    bool mit_bild = kreis_->is_visible();
    double links = mit_bild ? 8 : 30;
    engine::Margins rand = stil_->content_margins();
    rand.left = links;
    stil_->set_content_margins(rand);
    panel_->theme_changed();
    double breite = engine::Gui::install(*tree()).view_size().x - LINKS - RAND;
    // 22 is the right content margin, 68 the portrait (56) plus the row's gap (12), 80 the room
    // for the hint. A view 1280 wide leaves 954 for the panel, and with portrait and hint 776 for
    // the text.
    double textbreite = std::max(
        breite - links - 22 - (mit_bild ? 68 : 0) - (hinweis_->is_visible() ? 80 : 0), 100.0);
    text_->set_custom_minimum_size({textbreite, 0});
}
