/*
 * Opens font files and gives each face two views of the same bytes: FreeType for rasterising,
 * HarfBuzz for shaping and metrics. face_for() caches faces by path and calls FontFace::open(),
 * which reads the file, sets up both views and records the weight axis. After that, shaping_font()
 * keeps one HarfBuzz font for each pair of size and weight, whereas raster_face() readjusts the
 * single FreeType face when either changes.
 */
#include "engine/text/font_face.h"

#include FT_MULTIPLE_MASTERS_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/io/paths.h"

namespace engine::detail {

namespace {

constexpr hb_tag_t kWeightTag = HB_TAG('w', 'g', 'h', 't');
constexpr std::uint32_t kWeightFtTag = FT_MAKE_TAG('w', 'g', 'h', 't');

std::optional<std::vector<unsigned char>> read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::uint32_t next_face_id() {
    // A face that fails later in open() has already used its number, so ids can have gaps.
    static std::uint32_t next = 1;
    return next++;
}

}  // namespace

std::shared_ptr<FT_LibraryRec_> freetype() {
    // Held weakly so that the faces decide its lifetime; once the last user lets go, the next call
    // starts FreeType anew.
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto lib = shared.lock()) return lib;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) {
        log_once("text", "FreeType failed to start");
        return nullptr;
    }
    std::shared_ptr<FT_LibraryRec_> lib(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = lib;
    return lib;
}

std::int32_t to_subunits(double pixels) {
    // Rounds to the nearest step: 12.3 pixels are 787.2 steps and become 787.
    return static_cast<std::int32_t>(std::lround(pixels * kSubunits));
}

FontFace::FontFace() : id_(next_face_id()) {}

std::shared_ptr<FontFace> FontFace::invalid() {
    std::shared_ptr<FontFace> face(new FontFace());
    // HarfBuzz's empty objects may be passed to its destroy functions, so the destructor needs no
    // special case; ft_ stays null, which makes valid() false.
    face->hb_face_ = hb_face_get_empty();
    face->hb_base_ = hb_font_get_empty();
    return face;
}

std::shared_ptr<FontFace> FontFace::open(const std::filesystem::path& file) {
    auto bytes = read_file(file);
    if (!bytes || bytes->empty()) return nullptr;
    std::shared_ptr<FontFace> face(new FontFace());
    face->library_ = freetype();
    if (!face->library_) return nullptr;
    // Neither library copies this buffer, so bytes_ must stay unchanged for as long as the face is
    // open.
    face->bytes_ = std::move(*bytes);
    if (FT_New_Memory_Face(face->library_.get(), face->bytes_.data(),
                           static_cast<FT_Long>(face->bytes_.size()), 0, &face->ft_) != 0 ||
        !FT_IS_SCALABLE(face->ft_)) {
        if (face->ft_) FT_Done_Face(face->ft_);
        // The destructor also closes a non-null ft_, so without this reset the face would be
        // closed twice.
        face->ft_ = nullptr;
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(face->bytes_.data()),
                                     static_cast<unsigned>(face->bytes_.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    face->hb_face_ = hb_face_create(blob, 0);
    // The HarfBuzz face holds its own reference to the blob, so the local one can go.
    hb_blob_destroy(blob);
    face->hb_base_ = hb_font_create(face->hb_face_);

    FT_MM_Var* mm = nullptr;
    if (FT_HAS_MULTIPLE_MASTERS(face->ft_) && FT_Get_MM_Var(face->ft_, &mm) == 0) {
        face->axis_count_ = mm->num_axis;
        for (unsigned i = 0; i < mm->num_axis; ++i) {
            const FT_Var_Axis& axis = mm->axis[i];
            // Kept for every axis, in the file's order, because raster_face() has to set all of
            // them at once.
            face->axis_defaults_.push_back(axis.def);
            if (axis.tag == kWeightFtTag) {
                face->weight_axis_index_ = i;
                // FreeType gives axis values in 16.16 fixed point: 26214400 / 65536 = 400.
                face->weight_axis_ =
                    WeightAxis{axis.minimum / 65536.0, axis.def / 65536.0, axis.maximum / 65536.0};
            }
        }
        FT_Done_MM_Var(face->library_.get(), mm);
    }
    return face;
}

FontFace::~FontFace() {
    for (auto& [key, font] : shaping_fonts_) hb_font_destroy(font);
    hb_font_destroy(hb_base_);
    hb_face_destroy(hb_face_);
    // Runs before the members are destroyed, so bytes_ and the library are still there when
    // FreeType closes the face.
    if (ft_) FT_Done_Face(ft_);
}

double FontFace::clamp_weight(double weight) const {
    if (!weight_axis_) return 0.0;
    // std::clamp would let NaN through, and NaN as part of a map key would break the ordering of
    // shaping_fonts_.
    if (!std::isfinite(weight)) return weight_axis_->def;
    return std::clamp(weight, weight_axis_->min, weight_axis_->max);
}

bool FontFace::has_glyph(char32_t code_point) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(hb_base_, code_point, &glyph) && glyph != 0;
}

hb_font_t* FontFace::shaping_font(std::int32_t size64, double weight) {
    auto key = std::make_pair(size64, weight);
    if (auto it = shaping_fonts_.find(key); it != shaping_fonts_.end()) return it->second;
    hb_font_t* font = hb_font_create(hb_face_);
    // One em equals size64 units: at 16 pixels the scale is 1024, and an advance of half an em
    // comes out as 512, which is 8 pixels.
    hb_font_set_scale(font, size64, size64);
    if (weight_axis_) {
        hb_variation_t variation{kWeightTag, static_cast<float>(weight)};
        hb_font_set_variations(font, &variation, 1);
    }
    // The map owns the font until the face is destroyed, so callers must not destroy it.
    shaping_fonts_.emplace(key, font);
    return font;
}

FT_Face FontFace::raster_face(std::int32_t size64, double weight) {
    if (!ft_) return nullptr;
    // The stored weight and size start at -1, so the first call sets them. The returned face is
    // shared: a later call with other values changes it for earlier callers too.
    if (weight_axis_ && weight != ft_weight_) {
        std::vector<FT_Fixed> coords = axis_defaults_;
        coords[weight_axis_index_] = static_cast<FT_Fixed>(std::lround(weight * 65536.0));
        FT_Set_Var_Design_Coordinates(ft_, axis_count_, coords.data());
        ft_weight_ = weight;
    }
    if (size64 != ft_size64_) {
        // A width of 0 means the same as the height, and at 72 dpi one point is one pixel, so
        // size64 counts 1/64 pixels.
        FT_Set_Char_Size(ft_, 0, size64, 72, 72);
        ft_size64_ = size64;
    }
    return ft_;
}

FontMetrics FontFace::metrics(double size, double weight) {
    // Written as a negation so that NaN also gives zero metrics.
    if (!(size > 0.0)) return {};
    if (!valid()) return {size * 0.8, size * 0.2, size};
    hb_font_extents_t extents{};
    hb_font_get_h_extents(shaping_font(to_subunits(size), weight), &extents);
    // Whole pixels keep every baseline on the pixel grid, so all lines look alike.
    double ascent = std::ceil(extents.ascender / kSubunits - 1e-6);
    // HarfBuzz reports the descender as negative: -200 becomes 3.125 pixels and rounds up to 4.
    double descent = std::ceil(-extents.descender / kSubunits - 1e-6);
    return {ascent, descent, ascent + descent};
}

std::shared_ptr<FontFace> face_for(std::string_view resource_path) {
    static std::unordered_map<std::string, std::shared_ptr<FontFace>> faces;
    std::string key(resource_path);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    std::shared_ptr<FontFace> face;
    std::filesystem::path file = Paths::resource(resource_path);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        log_once("text", "missing font: " + key);
    } else if (!(face = FontFace::open(file))) {
        log_once("text", "unreadable font: " + key);
    }
    // Failures are stored as null, so a bad path is not opened again during the run.
    faces.emplace(key, face);
    return face;
}

}  // namespace engine::detail
