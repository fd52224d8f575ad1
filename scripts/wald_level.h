#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "scripts/level.h"

class Figur;
namespace engine {
class Parallax;
class Polygon;
class Sprite;
}  // namespace engine

/// The base of the forest levels: a forest background, tree stumps, rocks and branches to
/// stand on, invisible plank floors traced over pictures, the fairy Liora, and two drawing aids
/// for outlined shapes. Every picture it reads may be missing; it then draws its own forest.
/// It does nothing per frame: the levels move Liora themselves.
class WaldLevel : public Level {
  public:
    /// The folder of the forest pictures and their "meta.json".
    static constexpr std::string_view WALD = "assets/wald/";

    /// The fairy's holder (glow plus figure or drawn fairy); null until `_liora_anlegen`.
    engine::Node2D* _liora = nullptr;
    /// Her figure when her pictures exist, else null; levels test it before playing poses.
    Figur* _liora_figur = nullptr;

    /// The sky and three parallax layers: the forest pictures, or a drawn forest without
    /// "bg_sky".
    virtual void _build_background();
    /// A fixed sky behind everything, covering the screen; it does not scroll.
    void _himmel(engine::TextureRef bild);
    /// A new parallax layer following the camera by `speed` sideways, standing still
    /// vertically, its content repeating every `width` px; added to the level.
    engine::Parallax* _parallax(double speed, double width);
    /// A parallax layer with the forest picture "bg_" + name ("far", "mid" or "near").
    engine::Parallax* _bild_ebene(std::string_view name, double speed);
    /// The forest picture `name` scaled to `width`, its top edge's middle on its position;
    /// not added.
    std::unique_ptr<engine::Sprite> _wald_bild(std::string_view name, double width) const;
    /// The forest "meta.json", read anew on every call; absent when missing or not an object.
    engine::Json _wald_meta() const;
    /// The walking surface row of a forest picture from "meta.json", or nothing.
    static std::optional<double> _wald_oben(const engine::Json& meta, std::string_view name);

    /// A forest platform: art "stumpf" or "fels" stands on the ground (top_y then follows from
    /// the picture), "ast_kurz" and "ast_lang" hang at top_y. A picture with a "meta.json"
    /// entry, else the rock of the Alps, else a drawn stump or branch; always a one-way floor.
    void _plattform(std::string_view art, double center_x, double top_y, double width);
    /// An invisible one-way floor 14 px thick below the polyline.
    engine::StaticBody* _planke(std::span<const Vec2> punkte);
    /// The fairy at ort (her feet): a glow and her figure, or a drawn fairy.
    void _liora_anlegen(Vec2 ort);

    /// A filled polygon of `farbe` added to parent; with outline also a closed 3 px ink line
    /// with round joints as its child.
    engine::Polygon* _form(engine::Node& parent, std::vector<Vec2> punkte, engine::Color farbe,
                           bool outline = true);
    /// `steps` points around an ellipse, starting at the right, clockwise on screen.
    static std::vector<Vec2> _ellipse(Vec2 center, double rx, double ry, int steps = 24);

  private:
    void _gemalter_wald();
    void _gemalte_plattform(std::string_view art, double center_x, double top_y, double width);
    void _gemalte_fee(engine::Node2D& fee);
    bool _liora_bilder(engine::Node2D& fee);
};
