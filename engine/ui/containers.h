#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/style_box.h"

namespace engine {

/// A control that places its child controls itself (their anchors and offsets do not count).
/// Hidden children take no room. Containers pass pointer events on by default.
class Container : public Control {
  public:
    Container();

  protected:
    /// The visible child controls, in order.
    std::vector<Control*> placed_children() const;
    /// The largest minimum size among the placed children.
    Vec2 largest_child_minimum() const;
};

enum class BoxAlignment { Begin, Center, End };

/// A row (HBox) or column (VBox) of children, `separation` apart (theme constant, may be
/// negative so that children overlap). Children keep their minimum size along the box; spare
/// room goes to the children that expand, by their stretch ratio, or moves all children by the
/// alignment when none expands. Across the box each child follows its size flags.
class BoxContainer : public Container {
  public:
    explicit BoxContainer(bool vertical);

    bool is_vertical() const { return vertical_; }
    BoxAlignment alignment() const { return alignment_; }
    void set_alignment(BoxAlignment a);
    double separation() const { return theme_constant("separation"); }
    /// Same as overriding the theme constant "separation".
    void set_separation(double pixels) { add_theme_constant_override("separation", pixels); }

  protected:
    Vec2 content_minimum_size() const override;
    void layout_children() override;
    std::span<const std::string_view> theme_types() const override;

  private:
    bool vertical_;
    BoxAlignment alignment_ = BoxAlignment::Begin;
};

class VBox : public BoxContainer {
  public:
    VBox() : BoxContainer(true) {}
};

class HBox : public BoxContainer {
  public:
    HBox() : BoxContainer(false) {}
};

/// Children in rows of `columns` cells, `h_separation` and `v_separation` apart (theme
/// constants). A column is as wide as its widest child and a row as tall as its tallest; columns
/// (rows) with an expanding child share the spare width (height).
class GridContainer : public Container {
  public:
    GridContainer();

    int columns() const { return columns_; }
    /// At least 1.
    void set_columns(int n);
    void set_separation(double h, double v);

  protected:
    Vec2 content_minimum_size() const override;
    void layout_children() override;
    std::span<const std::string_view> theme_types() const override;

  private:
    struct Lines {
        std::vector<double> width, height;
        std::vector<bool> wide, tall;  // the column or row has an expanding child
    };
    Lines measure(const std::vector<Control*>& kids) const;

    int columns_ = 1;
};

/// Each child at its minimum size in the middle.
class CenterContainer : public Container {
  protected:
    Vec2 content_minimum_size() const override { return largest_child_minimum(); }
    void layout_children() override;
};

/// Children inside margins (theme constants margin_left, margin_top, margin_right,
/// margin_bottom).
class MarginContainer : public Container {
  public:
    Margins margins() const;
    /// Same as overriding the four theme constants.
    void set_margins(const Margins& m);

  protected:
    Vec2 content_minimum_size() const override;
    void layout_children() override;
    std::span<const std::string_view> theme_types() const override;
};

/// A style box ("panel") behind children placed by their anchors. Takes pointer events.
class Panel : public Control {
  public:
    /// Same as overriding the theme style "panel".
    void set_panel_style(std::shared_ptr<StyleBox> style) {
        add_theme_style_override("panel", std::move(style));
    }

  protected:
    void draw_control(Canvas& canvas) override;
    std::span<const std::string_view> theme_types() const override;
};

/// A style box ("panel") with the children inside its content margins, each filling them as
/// its size flags say. Takes pointer events.
class PanelContainer : public Container {
  public:
    PanelContainer();
    void set_panel_style(std::shared_ptr<StyleBox> style) {
        add_theme_style_override("panel", std::move(style));
    }

  protected:
    Vec2 content_minimum_size() const override;
    void layout_children() override;
    void draw_control(Canvas& canvas) override;
    std::span<const std::string_view> theme_types() const override;
};

}  // namespace engine
