#pragma once

// Tunnel digging through scenery hills as pure rules of numbers: a hill's geometry from its
// picture metadata, the reveal state of its dug region, a CPU copy of the reveal shader, the
// digging rule and the boxes of each state. The level class of "Murmis Tunnel" builds the hills
// from these and its level 05 uses the same.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/io/json.h"
#include "engine/math/vec2.h"

namespace engine {
class Material;
class Particles;
class Sprite;
class StaticBody;
}  // namespace engine

namespace tunnel {

using engine::Vec2;

inline constexpr double KULISSE_SCALE = 0.7;
inline constexpr double DIG_SPEED = 190;
inline constexpr double DIG_LEAD = 260;
inline constexpr double HEAP_OFFSET = 200;
inline constexpr int Z_INNER = 1;
inline constexpr int Z_IN_TUNNEL = 2;
inline constexpr int Z_FRONT = 3;
inline constexpr int Z_OUTSIDE = 4;
/// The ground line every hill stands on.
inline constexpr double BODEN = 600;
/// The reveal band reaches this far below the ground line, and above the tunnel ceiling.
inline constexpr double BAND_UNTEN = 710;
inline constexpr double BAND_UEBER_DECKE = 26;
/// The fade depth of the reveal shader, in px.
inline constexpr double SOFT = 44;

/// The entry of one hill picture in "assets/kulissen/meta.json", in picture pixels of the
/// unmirrored picture: its width, the rows of the tunnel floor (on the ground line) and ceiling,
/// and per height above the floor row the columns where the outline stands left and right.
struct Kulisse {
    double width = 0;
    double floor = 0;
    double ceiling = 0;
    std::map<int, std::array<double, 2>> flanks;

    /// The flank key of the tunnel height: floor minus ceiling, cut to a whole number.
    int tunnel_key() const;
};

/// The entry `name` of the metadata when it is usable: a positive width, floor and ceiling
/// numbers with the ceiling above the floor, and flanks "10", "90" and the tunnel-height key,
/// each two numbers. Else nothing, with the reason in `fehler`.
std::optional<Kulisse> kulisse(const engine::Json& meta, std::string_view name,
                               std::string* fehler = nullptr);

/// Where a hill lies in the world, from its picture's left edge.
struct HillForm {
    std::string name;
    bool mirrored = false;
    /// The top-left corner of both pictures.
    Vec2 origin;
    /// The feet (the outline at height 10), the plug columns (at 90) and the ceiling columns (at
    /// the tunnel height), in world x.
    double left = 0, right = 0;
    double plug_left = 0, plug_right = 0;
    double ceiling_left = 0, ceiling_right = 0;
    double tunnel_height = 0;
    /// Where the dug region begins: the picture's left edge - 10.
    double x0 = 0;
};

/// The hill whose pictures start at image_left. Its picture is `bild` when given and present in
/// the metadata, else "berg<number>", else "berg1" mirrored for number 2 (unmirrored for any
/// other). Nothing when even that entry is missing or unusable (the reason in `fehler`).
std::optional<HillForm> hill_form(const engine::Json& meta, double image_left, int number,
                                  std::string_view bild = "", std::string* fehler = nullptr);

/// The world x of the outline at a flank key on side 0 (left) or 1 (right); a mirrored picture
/// takes the other side's column counted from its right edge.
double flank_x(const Kulisse& k, int key, int side, bool mirrored, double image_left);

/// The parameters of the reveal shader and where the dig-front cloud is.
struct Reveal {
    double x0 = 0, front = 0, reach = 1, top = 0, bottom = 0;
    bool open = false;
    bool cloud_emits = false;
    Vec2 cloud_at;
    Vec2 cloud_extents;
};

/// The reveal of a hill dug up to to_x (open: the whole tunnel band).
Reveal reveal(const HillForm& form, double to_x, bool open = false);

/// A rock inside the tunnel shows once the dug region reaches 30 px past it.
bool rock_visible(double rock_x, double to_x);

/// The reveal shader's depth inside the dug region at a world point, roughly in px; -1 outside
/// it (left of x0, or nothing dug yet).
double inside(const Reveal& r, Vec2 world);
/// What the shader leaves of the closed picture's alpha, and gives the dug picture (before its
/// silhouette), at that depth.
double closed_alpha(double inside, double soft = SOFT);
double dug_alpha(double inside, double soft = SOFT);

/// The reveal shader's source, one per hill picture with its own parameters.
std::string shader_source();

/// Whether Murmi digs on: she is past left - 80 and less than DIG_LEAD behind him.
bool digs(double her_x, double murmi_x, double left);

/// The boxes of a hill that are solid in a state ("zu", "graben", "fertig"); the ceiling block
/// and the rocks are always solid.
struct Boxes {
    bool plug_in = false;
    bool plug_out = false;
    bool dig_wall = false;
    bool operator==(const Boxes&) const = default;
};
Boxes boxes(std::string_view state);

/// A hill as the level keeps it.
struct Hill {
    HillForm form;
    double left = 0, right = 0;
    std::string state = "zu";
    /// The reveal materials of the closed and of the dug picture.
    std::array<std::shared_ptr<engine::Material>, 2> materials;
    engine::Handle<engine::Particles> rim;
    double x0 = 0;
    double tunnel_height = 0;
    std::vector<double> rock_x;
    std::vector<engine::Handle<engine::Sprite>> rocks;
    double next_max = 0;
    bool digging = false;
    engine::Handle<engine::StaticBody> plug_in, plug_out, dig_wall;
};

/// Whether a page at x is hidden: the first hill with left < x < right decides, while it is
/// closed, or being dug and Murmi has not come 40 px past it.
bool seite_versteckt(std::span<const Hill> hills, double x, double murmi_x);

}  // namespace tunnel
