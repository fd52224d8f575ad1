/*
 * Subtracts an outline from an area with holes by means of the Clipper library, which calculates
 * in integers. The input is checked, scaled to a fixed grid, clipped into a tree of nested
 * contours, then flattened into areas and scaled back. The check must come first, because the
 * conversion to integers relies on finite, bounded values.
 */
#include "engine/math/clip.h"

#include <cmath>
#include <polyclipping/clipper.hpp>

namespace engine {

namespace {
constexpr double kScale = 1024.0;
// Times 1024 this is about 1e12, far inside Clipper's 64-bit range.
constexpr double kLimit = 1e9;

bool usable(std::span<const Vec2> outline) {
    // NaN makes both limit comparisons false, so it needs the separate finite test.
    for (Vec2 p : outline)
        if (!p.is_finite() || std::abs(p.x) > kLimit || std::abs(p.y) > kLimit) return false;
    return true;
}

ClipperLib::Path to_path(std::span<const Vec2> outline) {
    ClipperLib::Path path;
    path.reserve(outline.size());
    for (Vec2 p : outline)
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * kScale)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y * kScale)));
    return path;
}

std::vector<Vec2> from_path(const ClipperLib::Path& path) {
    std::vector<Vec2> out;
    out.reserve(path.size());
    for (const auto& ip : path)
        out.emplace_back(static_cast<double>(ip.X) / kScale, static_cast<double>(ip.Y) / kScale);
    return out;
}

// Outer outlines at even depths of the tree, their holes directly below them; islands inside
// holes start new areas.
void collect(const ClipperLib::PolyNode& node, std::vector<PolygonArea>& out) {
    // A hole's children are outer outlines again, so the recursion treats the hole as a new root.
    // An island is appended before the area that surrounds it.
    for (const ClipperLib::PolyNode* outer : node.Childs) {
        PolygonArea area{from_path(outer->Contour), {}};
        for (const ClipperLib::PolyNode* hole : outer->Childs) {
            area.holes.push_back(from_path(hole->Contour));
            collect(*hole, out);
        }
        out.push_back(std::move(area));
    }
}
}  // namespace

std::optional<std::vector<PolygonArea>> polygon_difference(const PolygonArea& subject,
                                                           std::span<const Vec2> cut) {
    bool ok = usable(subject.outline) && usable(cut);
    for (const auto& hole : subject.holes) ok = ok && usable(hole);
    if (!ok) return std::nullopt;
    if (subject.outline.size() < 3) return std::vector<PolygonArea>{};
    // Returned as it came, without rounding to the grid.
    if (cut.size() < 3) return std::vector<PolygonArea>{subject};

    ClipperLib::Clipper clipper;
    ClipperLib::PolyTree tree;
    try {
        // Outline and holes go in as equal subject paths. By the even-odd rule a point inside the
        // outline and one hole lies within two contours and counts as empty, whichever way the
        // hole winds.
        clipper.AddPath(to_path(subject.outline), ClipperLib::ptSubject, true);
        for (const auto& hole : subject.holes)
            if (hole.size() >= 3) clipper.AddPath(to_path(hole), ClipperLib::ptSubject, true);
        clipper.AddPath(to_path(cut), ClipperLib::ptClip, true);
        clipper.Execute(ClipperLib::ctDifference, tree, ClipperLib::pftEvenOdd,
                        ClipperLib::pftNonZero);
    } catch (const ClipperLib::clipperException&) {
        return std::nullopt;  // only for coordinates out of range, which usable() rules out
    }
    std::vector<PolygonArea> out;
    collect(tree, out);
    return out;
}

}  // namespace engine
