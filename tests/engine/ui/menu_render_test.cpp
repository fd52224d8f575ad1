/*
 * Builds a whole settings page from real controls, renders one frame and checks single pixels of
 * the picture. The two helpers make a theme of flat boxes, which is hung on the centring container
 * and reaches the controls below it; the card, the heading and the list lines override parts of
 * it. Values, the chosen button and the focus are set before the frame is taken, because the
 * checks compare that picture with the rectangles the controls hold afterwards. The picture is
 * also saved to the test output directory.
 */
#include <filesystem>
#include <string>

#include "../render/render_fixture.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/scene_canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/rects.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/switch.h"
#include "engine/ui/theme.h"

namespace engine::test {
namespace {

constexpr Color kCream = Color::rgb(0xfff4dc);
constexpr Color kInk = Color::rgb(0x5a3220);
constexpr Color kWood = Color::rgb(0xa0683a);
constexpr Color kAccent = Color::rgb(0xc25a35);

std::shared_ptr<StyleBoxFlat> flat(FlatStyle s, Margins content) {
    auto box = std::make_shared<StyleBoxFlat>(s);
    box->set_content_margins(content);
    return box;
}

/// A child-friendly placeholder theme: cream paper, brown ink, wooden buttons.
std::shared_ptr<Theme> menu_theme() {
    auto t = std::make_shared<Theme>();
    t->set_default_font(Font::load("fonts/Fredoka.ttf").with_weight(600));
    t->set_default_font_size(26);
    // The three button looks differ only in fill and border colour. Border width, radius and
    // content margins are shared, so a change of state does not change the size.
    auto button = [](Color fill, Color border) {
        return flat({.fill = fill,
                     .border = Margins::all(4),
                     .border_color = border,
                     .radius = CornerRadii::all(18)},
                    {22, 8, 22, 10});
    };
    for (const char* type : {"Button", "Switch"}) {
        t->set_style(type, "normal", button(Color::rgb(0xfbe7c4), Color::rgb(0xd9a46a)));
        t->set_style(type, "hover", button(Color::rgb(0xffd98f), kWood));
        t->set_style(type, "pressed", button(Color::rgb(0xf2c36b), kWood));
    }
    // The same ink for these states keeps the text from changing colour under the pointer or while
    // pressed; only the box changes.
    for (const char* name : {"font_color", "font_hover_color", "font_pressed_color",
                             "font_hover_pressed_color", "font_focus_color"})
        t->set_color("Button", name, kInk);
    t->set_color("Label", "font_color", kInk);
    // The focus box draws no fill, so the button's own box stays visible. It reaches 4 px beyond
    // the button, and with a 5 px border the ring runs from 4 px outside to 1 px inside the edge.
    t->set_style("Button", "focus",
                 flat({.draw_fill = false,
                       .border = Margins::all(5),
                       .border_color = kAccent,
                       .radius = CornerRadii::all(20),
                       .expand = Margins::all(4)},
                      {}));
    return t;
}

TEST_F(RenderTest, MenuPageWithButtonsSliderSwitchesAndAScrollList) {
    SceneCanvas::of(tree()).set_clear_color(Color::rgb(0x8fc6e8));
    auto* layer = add(std::make_unique<CanvasLayer>(50));
    // Added before the container with the card, since later siblings lie on top: the veil dims the
    // sky but not the card.
    auto* veil = add(std::make_unique<ColorRect>(Color{0.16f, 0.1f, 0.05f, 0.45f}), layer);
    veil->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    auto* centre = add(std::make_unique<CenterContainer>(), layer);
    centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    centre->set_theme(menu_theme());
    auto* card = add(std::make_unique<PanelContainer>(), centre);
    card->set_panel_style(flat({.fill = kCream,
                                .border = Margins::all(6),
                                .border_color = kWood,
                                .radius = CornerRadii::all(34),
                                .shadow_color = {0.2f, 0.1f, 0.0f, 0.28f},
                                .shadow_size = 10,
                                .shadow_offset = {0, 5}},
                               Margins::all(24)));
    auto* page = add(std::make_unique<VBox>(), card);
    page->set_separation(12);

    auto* heading = add(std::make_unique<Label>("Einstellungen"), page);
    heading->set_font_size(38);
    heading->set_font_color(kAccent);
    heading->set_horizontal_alignment(HAlign::Center);

    auto* levels = add(std::make_unique<HBox>(), page);
    levels->set_alignment(BoxAlignment::Center);
    levels->set_separation(12);
    // The group is shared by the buttons that join it, which lets it keep one of them pressed.
    auto group = std::make_shared<ButtonGroup>();
    for (const char* name : {"Leicht", "Schwer"}) {
        auto* b = add(std::make_unique<Button>(name), levels);
        b->set_custom_minimum_size({200, 0});
        b->set_button_group(group);
    }
    // buttons() holds only what has joined, so the choice has to follow the loop.
    group->buttons()[0]->set_pressed_no_signal(true);

    auto* volumes = add(std::make_unique<GridContainer>(), page);
    volumes->set_columns(2);
    volumes->set_separation(16, 6);
    double levels_at[] = {0.8, 0.45};
    const char* names[] = {"Lautstärke", "Musik"};
    HSlider* music = nullptr;
    // One pass adds a label and then a slider, which fills one row of the two-column grid. After
    // the loop music points to the second slider, the one set to 0.45.
    for (int i = 0; i < 2; ++i) {
        auto* name = add(std::make_unique<Label>(names[i]), volumes);
        name->set_font_size(24);
        auto* s = add(std::make_unique<HSlider>(), volumes);
        // The slider takes the width its label leaves over, but keeps its own height and sits in
        // the middle of the row.
        s->set_size_flags_horizontal(SizeFlags::ExpandFill);
        s->set_size_flags_vertical(SizeFlags::ShrinkCenter);
        s->set_value_no_signal(levels_at[i]);
        music = s;
    }

    auto* on = add(std::make_unique<Switch>("Vorlesen"), page);
    on->set_pressed_no_signal(true);
    add(std::make_unique<Switch>("Vollbild"), page);

    auto* diary = add(std::make_unique<ScrollArea>(), page);
    // 130 px is less than the title and five lines need. The list must overflow here, or the
    // clipping check at the end would have nothing to cut.
    diary->set_custom_minimum_size({560, 130});
    auto* lines = add(std::make_unique<VBox>(), diary);
    lines->set_separation(2);
    Font reading = Font::load("fonts/Andika-Regular.ttf");
    auto* title = add(std::make_unique<Label>("Das leere Nest"), lines);
    title->set_font_size(22);
    title->set_font_color(kWood);
    for (const char* text :
         {"• Pips hat sein Nest verloren. Wir suchen es zusammen!",
          "• Unter dem großen Baum liegen viele bunte Blätter.",
          "• Die Wuschelchen bauen mir eine Nussschale zum Fliegen.",
          "• Heute habe ich drei glänzende Seiten gefunden.", "• Morgen fliegen wir weiter."}) {
        auto* l = add(std::make_unique<Label>(text), lines);
        l->set_font(reading);
        l->set_font_size(19);
        // A wrapped line grows in height instead of width, so long text does not widen the page.
        l->set_autowrap(true);
    }

    auto* back = add(std::make_unique<Button>("Zurück"), page);
    back->set_custom_minimum_size({440, 0});
    back->set_size_flags_horizontal(SizeFlags::ShrinkCenter);
    // Focus is taken before the frame is drawn, otherwise the ring would be missing from the
    // picture.
    back->grab_focus();

    Image img = frame();
    // An existing directory is no error here, so the test can run again and replace its picture.
    std::filesystem::create_directories(WIMSEL_TEST_OUTPUT);
    ASSERT_TRUE(img.save_png(std::string(WIMSEL_TEST_OUTPUT) + "/ui_menu.png"));

    // The card sits in the middle on its shadow, the veil dims the sky around it.
    Rect2 c = card->view_rect();
    // 640, 360 is the middle of a 1280 x 720 view.
    EXPECT_NEAR(c.center().x, 640, 1);
    EXPECT_NEAR(c.center().y, 360, 1);
    // 40 px from the left is past the 34 px corner, and 16 px down lies between the 6 px border
    // and the content margin of 24 px, so nothing but the card's fill is there.
    EXPECT_TRUE(near_color(
        img.pixel(static_cast<int>(c.left()) + 40, static_cast<int>(c.top()) + 16), kCream));
    // The sky's blue is about 0.91. Under the veil it becomes 0.91 * 0.55 + 0.05 * 0.45, about
    // 0.52, well below the limit of 0.81.
    Color veiled = img.pixel(20, 20);
    EXPECT_LT(veiled.b, Color::rgb(0x8fc6e8).b - 0.1f);
    // The focus ring lies around "Zurück", outside it.
    Rect2 b = back->view_rect();
    EXPECT_TRUE(near_color(img.pixel(static_cast<int>(b.center().x), static_cast<int>(b.top()) - 3),
                           kAccent, 0.08f));
    // Only the ring: inside, the button keeps its own fill.
    EXPECT_TRUE(
        near_color(img.pixel(static_cast<int>(b.left()) + 30, static_cast<int>(b.top()) + 12),
                   Color::rgb(0xfbe7c4)));
    // The diary list is cut at the scroll area's bottom: below it only the card shows.
    EXPECT_GT(lines->size().y, diary->size().y);
    // 3 px below the area falls into the 12 px gap the page keeps between its children, and short
    // of the ring around the next button.
    Rect2 d = diary->view_rect();
    EXPECT_TRUE(near_color(
        img.pixel(static_cast<int>(d.left()) + 30, static_cast<int>(d.bottom()) + 3), kCream));
    // The slider's filled part reaches to its knob.
    Rect2 m = music->view_rect();
    // Only a clear difference from the card's cream is asked for, since the menu theme sets no
    // colours for the slider.
    EXPECT_FALSE(near_color(
        img.pixel(static_cast<int>(m.left()) + 20, static_cast<int>(m.center().y)), kCream, 0.1f));
}

}  // namespace
}  // namespace engine::test
