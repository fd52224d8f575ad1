#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/node2d.h"
#include "engine/render/texture.h"
#include "scripts/gelaende_form.h"

namespace engine {
class Line;
class Polygon;
class Sprite;
}  // namespace engine

/// Draws a level's visible terrain from tiled pictures: filled ground areas, bands along
/// polylines, grass end caps, beaches and the coastal water around them. It draws only; the
/// ground's collision is made elsewhere. Placed at the world origin, so its local coordinates
/// are world pixels. Every drawing call appends exactly one child, and each drawn child keeps
/// its picture's path (`bild`), so levels find their pieces by order and by picture name.
class Gelaende : public engine::Node2D {
  public:
    /// Every terrain picture is drawn at this share of its pixel size.
    static constexpr double TILE_SCALE = 0.4;
    /// The folder of all terrain pictures and of the drawer's "meta.json".
    static constexpr std::string_view DIR = "assets/gelaende/";
    static constexpr double RUNDUNG = gelaende_form::RUNDUNG;

    using Meta = std::map<std::string, double, std::less<>>;

    Gelaende();

    /// The numbers of DIR "meta.json" (surface rows of the band and grass end pictures), read
    /// when the drawer is made; empty when the file is missing or not an object.
    const Meta meta;

    /// A polygon with this outline, filled with the picture DIR + texture_name + ".png"
    /// repeated from the world origin at TILE_SCALE, so neighbouring areas join seamlessly.
    engine::Polygon* add_area(std::vector<engine::Vec2> outline,
                              std::string_view texture_name = "erde");
    /// A band of the picture DIR + kind + ".png" along the points, as wide as the picture is
    /// high at TILE_SCALE, tiled along its length with rounded joints, its surface row on the
    /// points. taper "beide" grows and shrinks the width over the first and last 12 %; "ende"
    /// fades it out over its last 60 pixels, any other non-empty taper fades it in at its start.
    engine::Line* add_band(std::string_view kind, std::span<const engine::Vec2> points,
                           std::string_view taper = "");
    /// The points moved so that the surface row of the band picture `kind` lies on them.
    std::vector<engine::Vec2> band_points(std::string_view kind,
                                          std::span<const engine::Vec2> points) const;
    /// The grass end cap of side "links" or "rechts" at a ground edge, its surface row on
    /// ground_y, reaching 12 pixels beyond the edge.
    engine::Sprite* add_grass_end(std::string_view side, double edge_x, double ground_y);
    /// Turns a filled area of ground segment (from_x, to_x) into a beach: its outline becomes
    /// the beach contour (round-offs and slopes at inner ends) down to below the ground, its
    /// fill "erde_sand", and a "sand" band follows the contour. The outline is remembered for
    /// `kuestenwasser`. Does nothing (and logs) for a reversed segment or non-finite values.
    void sandufer(engine::Polygon& fuellung, std::pair<double, double> segment, double hoehe,
                  double laenge, double neigung, double levelende);
    /// The sea from x von to bis: a surface strip of the picture bild from y oben (one picture
    /// high at TILE_SCALE) over deep water of grundfarbe down to y 1100, both cut away wherever
    /// a beach made before on this drawer lies. Surface parts come first. The node is not added:
    /// the caller adds it and sets its drawing layer.
    std::unique_ptr<engine::Node2D> kuestenwasser(double von, double bis, double oben,
                                                  const engine::TextureRef& bild,
                                                  engine::Color grundfarbe) const;

    /// The picture path of a piece drawn by a terrain drawer ("assets/gelaende/gras.png"), also
    /// when the picture is missing; empty for any other node.
    static std::string_view bild(const engine::Node& stueck);
    /// The filled areas among the children, in order (one per ground segment after the
    /// framework's terrain build).
    std::vector<engine::Polygon*> flaechen() const;
    /// The bands among the children whose picture path ends in `endung` ("/gras.png",
    /// "/kante.png"), in order; all bands for an empty `endung`.
    std::vector<engine::Line*> baender(std::string_view endung = "") const;
    /// The grass end pictures among the children, in order.
    std::vector<engine::Sprite*> grasenden() const;
    /// Gives a filled area another fill picture (a resource path such as
    /// "assets/gelaende/erde_kueste.png"), keeping its tiling.
    static void fuellen(engine::Polygon& flaeche, std::string_view bild_pfad);

    /// The beach outlines made by `sandufer` on this drawer, in call order.
    const std::vector<std::vector<engine::Vec2>>& sandflaechen() const { return _sandflaechen; }

  private:
    std::vector<std::vector<engine::Vec2>> _sandflaechen;
};
