#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/font.h"

namespace engine::detail {

/// The FreeType library, shared by every face and the rasteriser; freed with its last user.
std::shared_ptr<FT_LibraryRec_> freetype();

/// Positions from HarfBuzz and sizes for FreeType are in 1/64 pixel.
constexpr double kSubunits = 64.0;
std::int32_t to_subunits(double pixels);

/// One font file in memory, open in FreeType (rasterising) and HarfBuzz (shaping). A face that
/// failed to load is invalid: it shapes nothing and has synthetic metrics.
class FontFace {
  public:
    /// Opens a font file; nothing when it is missing or not a font.
    static std::shared_ptr<FontFace> open(const std::filesystem::path& file);
    /// A face with no glyphs, for when even the fallback file is missing.
    static std::shared_ptr<FontFace> invalid();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool valid() const { return ft_ != nullptr; }
    /// Unique per loaded face, for cache keys.
    std::uint32_t id() const { return id_; }
    const std::optional<WeightAxis>& weight_axis() const { return weight_axis_; }
    /// The weight clamped to the axis; 0 for a face without one.
    double clamp_weight(double weight) const;
    bool has_glyph(char32_t code_point) const;

    /// A HarfBuzz font at that size (1/64 px) and weight: positions come out in 1/64 px.
    hb_font_t* shaping_font(std::int32_t size64, double weight);
    /// The FreeType face set to that size and weight; null for an invalid face.
    FT_Face raster_face(std::int32_t size64, double weight);
    FontMetrics metrics(double size, double weight);

  private:
    FontFace();

    std::shared_ptr<FT_LibraryRec_> library_;
    std::vector<unsigned char> bytes_;
    FT_Face ft_ = nullptr;
    hb_face_t* hb_face_ = nullptr;
    hb_font_t* hb_base_ = nullptr;
    std::map<std::pair<std::int32_t, double>, hb_font_t*> shaping_fonts_;
    std::optional<WeightAxis> weight_axis_;
    unsigned weight_axis_index_ = 0;
    unsigned axis_count_ = 0;
    std::vector<FT_Fixed> axis_defaults_;
    std::int32_t ft_size64_ = -1;
    double ft_weight_ = -1.0;
    std::uint32_t id_ = 0;
};

/// The face of a resource path, loaded on first use and kept for the run; nothing (logged once)
/// when the file is missing or unreadable.
std::shared_ptr<FontFace> face_for(std::string_view resource_path);

}  // namespace engine::detail
