/*
 * Turns a hill picture's metadata into world geometry and works out from plain numbers how far its
 * tunnel is dug, what shows and what is solid. kulisse checks an entry, hill_form places it in the
 * world, and reveal makes a band from that form and a dig position; inside measures the depth in
 * this band, which closed_alpha and dug_alpha turn into opacity. shader_source repeats the
 * arithmetic of these last three, so a change on one side has to be made on the other as well.
 */
#include "scripts/tunnel.h"

#include <algorithm>
#include <cmath>

namespace tunnel {

namespace {

// a and b must differ, so the fade depth passed in by the alpha functions may not be 0.
double smoothstep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Returns false so that a caller can report and fail in one statement; with a null `fehler` the
// text is dropped.
bool melde(std::string* fehler, std::string text) {
    if (fehler) *fehler = std::move(text);
    return false;
}

bool flanke_lesen(const engine::Json& flanks, int key, Kulisse& k, std::string* fehler) {
    const engine::Json paar = flanks[std::to_string(key)];
    const std::optional<double> a = paar[size_t{0}].number();
    const std::optional<double> b = paar[size_t{1}].number();
    if (!paar.is_array() || paar.length() != 2 || !a || !b)
        return melde(fehler, "flank \"" + std::to_string(key) + "\" is not two numbers");
    k.flanks[key] = {*a, *b};
    return true;
}

}  // namespace

int Kulisse::tunnel_key() const {
    // Rows 300.5 and 120 give 180, so the metadata needs a flank named "180".
    return static_cast<int>(std::trunc(floor - ceiling));
}

std::optional<Kulisse> kulisse(const engine::Json& meta, std::string_view name,
                               std::string* fehler) {
    const engine::Json e = meta[name];
    if (!e.is_object()) {
        melde(fehler, "no entry");
        return std::nullopt;
    }
    Kulisse k;
    const std::optional<double> width = e["width"].size();
    const std::optional<double> floor = e["floor"].number();
    const std::optional<double> ceiling = e["ceiling"].number();
    if (!width || !floor || !ceiling || !(*ceiling < *floor)) {
        melde(fehler, "needs a width, and a ceiling row above the floor row");
        return std::nullopt;
    }
    k.width = *width;
    k.floor = *floor;
    k.ceiling = *ceiling;
    const engine::Json flanks = e["flanks"];
    // tunnel_key reads floor and ceiling, so both are set before this loop. It also guarantees the
    // three keys that hill_form later asks flank_x for, where at() throws on an absent one.
    for (int key : {10, 90, k.tunnel_key()})
        if (!flanke_lesen(flanks, key, k, fehler)) return std::nullopt;
    return k;
}

double flank_x(const Kulisse& k, int key, int side, bool mirrored, double image_left) {
    const std::array<double, 2>& spalten = k.flanks.at(key);
    // With width 400 and columns 50 and 330, the mirrored left side is 400 - 1 - 330 = 69 and the
    // right side 349, so left stays smaller than right.
    const double spalte = mirrored ? k.width - 1 - spalten[1 - side] : spalten[side];
    return image_left + spalte * KULISSE_SCALE;
}

std::optional<HillForm> hill_form(const engine::Json& meta, double image_left, int number,
                                  std::string_view bild, std::string* fehler) {
    HillForm f;
    std::optional<Kulisse> k;
    // The first two tries pass no `fehler`, so a reported reason is always about the last one,
    // "berg1".
    if (!bild.empty() && (k = kulisse(meta, bild))) f.name = std::string(bild);
    if (!k) {
        f.name = "berg" + std::to_string(number);
        k = kulisse(meta, f.name);
    }
    if (!k) {
        f.name = "berg1";
        f.mirrored = number == 2;
        k = kulisse(meta, f.name, fehler);
    }
    if (!k) return std::nullopt;
    // Puts the floor row on the ground line: floor 300 gives a top edge at 600 - 210 = 390.
    f.origin = {image_left, BODEN - k->floor * KULISSE_SCALE};
    f.tunnel_height = (k->floor - k->ceiling) * KULISSE_SCALE;
    f.left = flank_x(*k, 10, 0, f.mirrored, image_left);
    f.right = flank_x(*k, 10, 1, f.mirrored, image_left);
    f.plug_left = flank_x(*k, 90, 0, f.mirrored, image_left);
    f.plug_right = flank_x(*k, 90, 1, f.mirrored, image_left);
    f.ceiling_left = flank_x(*k, k->tunnel_key(), 0, f.mirrored, image_left);
    f.ceiling_right = flank_x(*k, k->tunnel_key(), 1, f.mirrored, image_left);
    f.x0 = image_left - 10;
    return f;
}

Reveal reveal(const HillForm& form, double to_x, bool open) {
    Reveal r;
    r.x0 = form.x0;
    r.top = BODEN - form.tunnel_height - BAND_UEBER_DECKE;
    r.bottom = BAND_UNTEN;
    r.open = open;
    const double radius = (r.bottom - r.top) / 2;
    // A to_x left of x0 is kept unclamped, because inside takes a front before x0 to mean that
    // nothing is dug.
    r.front = to_x >= form.x0 ? std::clamp(to_x, form.left, form.right) : to_x;
    // The rounded end grows with the dig: for a tunnel height of 126 the radius is 131, so a front
    // 60 past x0 gives a reach of 60, and from 131 on the end is a full half circle.
    r.reach = std::clamp(r.front - form.x0, 1.0, radius);
    r.cloud_emits = !open && to_x >= form.x0;
    r.cloud_at = {r.front - 0.15 * r.reach, r.top + radius + 4};
    r.cloud_extents = {std::max(0.2 * r.reach, 6.0), 0.8 * radius};
    return r;
}

bool rock_visible(double rock_x, double to_x) {
    return rock_x < to_x - 30;
}

double inside(const Reveal& r, Vec2 world) {
    if (world.x < r.x0 || r.front < r.x0) return -1;
    const double radius = (r.bottom - r.top) / 2;
    const double cx = r.front - r.reach;
    const double senkrecht = std::min(world.y - r.top, r.bottom - world.y);
    if (r.open || world.x <= cx) return senkrecht;
    const double qx = (world.x - cx) / std::max(r.reach, 1.0);
    const double qy = (world.y - r.top - radius) / radius;
    // The end is an ellipse: the bracket is 1 at its centre, 0 on the rim and negative beyond, and
    // the shorter half-axis scales it to px. With reach 60 and radius 131, a point 30 right of cx
    // at mid-height gets 0.5 * 60 = 30.
    return (1 - std::hypot(qx, qy)) * std::min(std::max(r.reach, 1.0), radius);
}

double closed_alpha(double inside, double soft) {
    // At soft 44 the closed picture starts to fade at depth 44, just where dug_alpha reaches 1,
    // and is gone at 70.4, so the two fades do not overlap.
    return 1 - smoothstep(soft, 1.6 * soft, inside);
}

double dug_alpha(double inside, double soft) {
    return smoothstep(0, soft, inside);
}

// For a mirrored picture p.x is flipped before the depth is taken, so the mask stays in world
// coordinates while UV still samples the silhouette.
std::string shader_source() {
    // The same rule as `inside` above, per pixel of a hill picture.
    return R"(
uniform float x0;
uniform float front;
uniform float reach;
uniform float top;
uniform float bottom;
uniform bool open;
uniform bool closed_part;
uniform float soft;
uniform vec2 origin;
uniform float art_scale;
uniform bool mirrored;
uniform sampler2D silhouette;
uniform bool use_silhouette;

float depth_inside(vec2 world) {
    if (world.x < x0 || front < x0) return -1.0;
    float radius = (bottom - top) / 2.0;
    float cx = front - reach;
    float vertical = min(world.y - top, bottom - world.y);
    if (open || world.x <= cx) return vertical;
    float r = max(reach, 1.0);
    vec2 q = vec2((world.x - cx) / r, (world.y - top - radius) / radius);
    return (1.0 - length(q)) * min(r, radius);
}

void fragment() {
    vec2 p = UV * TEXTURE_SIZE;
    if (mirrored) p.x = TEXTURE_SIZE.x - p.x;
    float d = depth_inside(origin + p * art_scale);
    if (closed_part) {
        COLOR.a *= 1.0 - smoothstep(soft, 1.6 * soft, d);
    } else {
        COLOR.a *= smoothstep(0.0, soft, d);
        if (use_silhouette) COLOR.a *= texture(silhouette, UV).a;
    }
}
)";
}

bool digs(double her_x, double murmi_x, double left) {
    // If she is ahead of him the difference is negative, and he digs on.
    return her_x > left - 80 && murmi_x - her_x < DIG_LEAD;
}

Boxes boxes(std::string_view state) {
    if (state == "zu") return {true, true, true};
    if (state == "graben") return {false, true, true};
    // Any state other than the two above, "fertig" included, leaves all three boxes open.
    return {};
}

bool seite_versteckt(std::span<const Hill> hills, double x, double murmi_x) {
    for (const Hill& h : hills) {
        if (!(h.left < x && x < h.right)) continue;
        // For a page at 500 in a hill being dug, the answer turns false once murmi_x reaches 540.
        return h.state == "zu" || (h.state == "graben" && murmi_x < x + 40);
    }
    return false;
}

}  // namespace tunnel
