/*
 * Builds the ground of a level from child nodes: textured areas, bands along their edges, grass
 * ends and beaches, plus the water at a coast. The add methods load a picture by name, take
 * surface heights from meta and leave the shapes to gelaende_form. Each piece they add carries its
 * picture path, by which bild and the list methods identify it. sandufer records its outlines in
 * _sandflaechen and kuestenwasser cuts the water by them, so beaches must be made before the water
 * that meets them.
 */
#include "scripts/gelaende.h"

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/paths.h"
#include "engine/render/line.h"
#include "engine/render/polygon.h"
#include "engine/render/ramp.h"
#include "engine/render/sprite.h"

using engine::Vec2;

namespace {

// A missing picture draws as this tint, a band as if its picture were this high.
constexpr engine::Color FEHLT_FARBE{0.6f, 0.48f, 0.35f, 1.0f};
constexpr double FEHLT_HOEHE = 100;
// In picture pixels, used when meta has no entry for a grass end; scaled by TILE_SCALE like the
// entry itself.
constexpr double GRASENDE_FLAECHE = 60;

// The picture path a drawn piece keeps, also when its picture is missing.
struct Bildpfad {
    std::string pfad;
    virtual ~Bildpfad() = default;
};

// Joins an engine node type with the path as a second base, so code that holds only the node can
// reach the path with a dynamic_cast.
template <class Item>
class Stueck final : public Item, public Bildpfad {};

std::string bildpfad(std::string_view name) {
    return std::string(Gelaende::DIR) + std::string(name) + ".png";
}

// The picture, or null when it is missing or unreadable (logged once per path).
engine::TextureRef lade_bild(const std::string& pfad) {
    if (engine::Texture::exists(pfad)) {
        engine::TextureRef bild = engine::Texture::load(pfad);
        // A placeholder counts as missing, so callers fall back to their tint instead of showing
        // it.
        if (!bild->is_placeholder()) return bild;
    }
    engine::log_once("gelaende", "missing picture: " + pfad);
    return nullptr;
}

double bildhoehe(const engine::TextureRef& bild) {
    return bild ? bild->height() : FEHLT_HOEHE;
}

// Entries that are not numbers are dropped, so a lookup treats them like absent keys.
Gelaende::Meta lade_meta() {
    Gelaende::Meta meta;
    auto doc =
        engine::Json::load(engine::Paths::resource(std::string(Gelaende::DIR) + "meta.json"));
    for (const std::string& key : doc.keys())
        if (auto wert = doc[key].number()) meta.emplace(key, *wert);
    return meta;
}

std::optional<double> meta_wert(const Gelaende::Meta& meta, std::string_view key) {
    auto it = meta.find(key);
    if (it == meta.end()) return std::nullopt;
    return it->second;
}

// Lists the children of one node type whose path ends in endung. The empty default matches every
// path, also the empty one of a node that carries none. Children waiting for deletion are still in
// the list and must be skipped. The pointers do not own the nodes.
template <class Item>
std::vector<Item*> kinder(const engine::Node& eltern, std::string_view endung = "") {
    std::vector<Item*> out;
    for (const auto& kind : eltern.children()) {
        if (kind->is_queued_for_deletion()) continue;
        auto* item = dynamic_cast<Item*>(kind.get());
        if (item && Gelaende::bild(*item).ends_with(endung)) out.push_back(item);
    }
    return out;
}

}  // namespace

// meta is read here, before any piece can be added, because bands and grass ends are placed by it.
Gelaende::Gelaende() : engine::Node2D("Gelaende"), meta(lade_meta()) {}

engine::Polygon* Gelaende::add_area(std::vector<Vec2> outline, std::string_view texture_name) {
    auto flaeche = std::make_unique<Stueck<engine::Polygon>>();
    flaeche->set_polygon(std::move(outline));
    flaeche->set_texture_scale({TILE_SCALE, TILE_SCALE});
    fuellen(*flaeche, bildpfad(texture_name));
    return add_child(std::move(flaeche));
}

// An empty taper keeps the points as given and the full width. "beide" narrows the band by a width
// curve; any other value fades it out by a gradient.
engine::Line* Gelaende::add_band(std::string_view kind, std::span<const Vec2> points,
                                 std::string_view taper) {
    std::string pfad = bildpfad(kind);
    engine::TextureRef bild = lade_bild(pfad);
    std::vector<Vec2> weg = taper.empty() ? std::vector<Vec2>(points.begin(), points.end())
                                          : gelaende_form::densify(points);

    auto band = std::make_unique<Stueck<engine::Line>>();
    band->pfad = pfad;
    band->set_points(band_points(kind, weg));
    // The band is as wide as its picture is high, so the picture fits across it once; without a
    // picture the width is 100 * TILE_SCALE.
    band->set_width(bildhoehe(bild) * TILE_SCALE);
    band->set_joint(engine::LineJoint::Round);
    if (bild)
        band->set_texture(bild);
    else
        band->set_default_color(FEHLT_FARBE);
    if (taper == "beide") {
        band->set_width_curve({gelaende_form::width_keys_both_ends()});
    } else if (!taper.empty()) {
        engine::Gradient verlauf;
        // Measured on the shifted points the band really draws, not on the points passed in.
        double laenge = gelaende_form::length(band->points());
        // The stops are white and differ only in alpha, so they carry no tint of their own.
        for (auto [anteil, deckkraft] : gelaende_form::fade_stops(taper, laenge))
            verlauf.stops.push_back({anteil, {1, 1, 1, static_cast<float>(deckkraft)}});
        band->set_gradient(std::move(verlauf));
    }
    return add_child(std::move(band));
}

std::vector<Vec2> Gelaende::band_points(std::string_view kind, std::span<const Vec2> points) const {
    // "gras" and "gras_vorn" share the entry "gras_flaeche"; "sand" uses "sand_flaeche". An absent
    // entry goes on to surface_shift as an empty optional, not as 0.
    std::string key = kind == "gras" || kind == "gras_vorn" ? std::string("gras_flaeche")
                                                            : std::string(kind) + "_flaeche";
    double h = bildhoehe(lade_bild(bildpfad(kind)));
    double shift = gelaende_form::surface_shift(h, meta_wert(meta, key), TILE_SCALE);
    return gelaende_form::shift_points(points, shift);
}

engine::Sprite* Gelaende::add_grass_end(std::string_view side, double edge_x, double ground_y) {
    // The same name serves as picture name and as key in meta.
    std::string name = "grasende_" + std::string(side);
    std::string pfad = bildpfad(name);
    engine::TextureRef bild = lade_bild(pfad);
    double breite = bild ? bild->width() * TILE_SCALE : 0;
    double flaeche = meta_wert(meta, name).value_or(GRASENDE_FLAECHE) * TILE_SCALE;

    auto ende = std::make_unique<Stueck<engine::Sprite>>();
    ende->pfad = pfad;
    // The position set below is a corner, so the sprite must not be centred on it.
    ende->set_centered(false);
    ende->set_scale({TILE_SCALE, TILE_SCALE});
    ende->set_position(gelaende_form::grass_end_corner(side, edge_x, ground_y, breite, flaeche));
    if (bild) ende->set_texture(bild);
    return add_child(std::move(ende));
}

// Turns an existing polygon into a beach and lays a sand band on it. A contour of fewer than two
// points means unusable input: the polygon, the recorded outlines and the children then stay as
// they were.
void Gelaende::sandufer(engine::Polygon& fuellung, std::pair<double, double> segment, double hoehe,
                        double laenge, double neigung, double levelende) {
    auto contour = gelaende_form::beach_contour(
        {segment.first, segment.second, hoehe, laenge, neigung, levelende});
    if (contour.size() < 2) {
        engine::log_once("gelaende", "beach over a reversed segment or bad numbers skipped");
        return;
    }
    auto outline = gelaende_form::beach_outline(contour);
    fuellung.set_polygon(outline);
    fuellen(fuellung, bildpfad("erde_sand"));
    // Kept for kuestenwasser. The outline is moved away here, so it must not be used after this
    // line.
    _sandflaechen.push_back(std::move(outline));
    // The band follows the contour, not the outline made from it for the filling.
    add_band("sand", contour);
}

// Returns a node that is not yet in the tree and belongs to the caller; bad numbers give an empty
// node, never null. The coordinates must be those of the beaches, since the recorded outlines are
// cut out as they are. A beach added later does not change water already made.
std::unique_ptr<engine::Node2D> Gelaende::kuestenwasser(double von, double bis, double oben,
                                                        const engine::TextureRef& bild,
                                                        engine::Color grundfarbe) const {
    auto meer = std::make_unique<engine::Node2D>("Kuestenwasser");
    if (!std::isfinite(von) || !std::isfinite(bis) || !std::isfinite(oben)) {
        engine::log_once("gelaende", "coastal water with bad numbers left empty");
        return meer;
    }
    bool nutzbar = bild && !bild->is_placeholder() && bild->height() > 0;
    if (!nutzbar) engine::log_once("gelaende", "coastal water without a surface picture");
    double hoehe = (nutzbar ? bild->height() : FEHLT_HOEHE) * TILE_SCALE;
    // With oben 500 and hoehe 50 the strip ends at 550 and the deep part starts at 548.
    double unten = oben + hoehe - 2;  // overlaps the strip, so no seam shows

    auto oberflaeche = gelaende_form::cut_by_beaches({von, oben, bis - von, hoehe}, _sandflaechen);
    auto tiefe = gelaende_form::cut_by_beaches(
        {von, unten, bis - von, gelaende_form::WASSER_UNTEN - unten}, _sandflaechen);
    // Moves outline and holes out of the area, so each area can be turned into a polygon just
    // once.
    auto teil = [&](engine::PolygonArea& flaeche) {
        auto p = std::make_unique<engine::Polygon>(std::move(flaeche.outline), grundfarbe);
        p->set_holes(std::move(flaeche.holes));
        return p;
    };
    for (auto& flaeche : oberflaeche) {
        auto p = teil(flaeche);
        if (nutzbar) {
            // White shows the picture in its own colours; without a picture the strip keeps
            // grundfarbe.
            p->set_color({1, 1, 1, 1});
            p->set_texture(bild);
            p->set_texture_scale({TILE_SCALE, TILE_SCALE});
            // The offset counts in picture pixels, hence the division: oben 300 at a scale of 0.5
            // gives -600. It ties the picture to the water line instead of to y 0.
            p->set_texture_offset({0, -oben / TILE_SCALE});
        }
        meer->add_child(std::move(p));
    }
    for (auto& flaeche : tiefe) meer->add_child(teil(flaeche));
    return meer;
}

// The view points into the piece's own string, so it is valid only while the piece lives and is
// not filled anew. A node without a path gives an empty view.
std::string_view Gelaende::bild(const engine::Node& stueck) {
    auto* pfad = dynamic_cast<const Bildpfad*>(&stueck);
    return pfad ? std::string_view(pfad->pfad) : std::string_view();
}

std::vector<engine::Polygon*> Gelaende::flaechen() const {
    return kinder<engine::Polygon>(*this);
}

// The ending is compared with the whole path including ".png": "gras.png" finds "gras" bands but
// not "gras_vorn".
std::vector<engine::Line*> Gelaende::baender(std::string_view endung) const {
    return kinder<engine::Line>(*this, endung);
}

std::vector<engine::Sprite*> Gelaende::grasenden() const {
    return kinder<engine::Sprite>(*this);
}

void Gelaende::fuellen(engine::Polygon& flaeche, std::string_view bild_pfad) {
    std::string pfad(bild_pfad);
    engine::TextureRef bild = lade_bild(pfad);
    // Also set when it is null, so a polygon filled a second time does not keep its earlier
    // picture under the tint.
    flaeche.set_texture(bild);
    flaeche.set_color(bild ? engine::Color{1, 1, 1, 1} : FEHLT_FARBE);
    // A plain polygon, as sandufer may be given, is filled too but has no place for the path.
    if (auto* traeger = dynamic_cast<Bildpfad*>(&flaeche)) traeger->pfad = std::move(pfad);
}
