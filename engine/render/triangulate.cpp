/*
 * Feeds the outlines to the GLU tessellator and collects its triangles as indices into one point
 * list. Vertices pass through GLU as indices cast to pointers, so the input points must stand
 * first in that list, in outline order. Where edges cross, on_combine appends a point and its mix
 * together, which keeps mixes[k - inputs] matched to points[k]. The callbacks share one TessState,
 * which GLU hands back as the user pointer.
 */
#include "engine/render/triangulate.h"

#include <GL/glu.h>

#include <deque>

namespace engine {

namespace {
// The state the GLU callbacks fill in.
struct TessState {
    Triangulation* out;
    std::deque<std::array<GLdouble, 3>> coords;  // stable addresses for GLU
    std::vector<uint32_t> pending;
    // Ids below this are input points; ids from here on are points added at crossings.
    uint32_t inputs = 0;
};

// Maps an output vertex to its input points and weights.
void source_of(const TessState& s, uint32_t id, std::vector<std::pair<uint32_t, float>>& acc,
               float w) {
    if (id < s.inputs) {
        acc.push_back({id, w});
        return;
    }
    // A crossing can build on an earlier one: if that one is half point 4 and half point 5 and
    // enters with weight 0.5, each gets 0.25. Stored mixes already name input points only, so this
    // goes just one level down.
    const auto& mix = s.out->mixes[id - s.inputs];
    for (int i = 0; i < 4; ++i)
        if (mix.weight[i] > 0) source_of(s, mix.from[i], acc, w * mix.weight[i]);
}

void GLAPIENTRY on_vertex(void* data, void* user) {
    auto* s = static_cast<TessState*>(user);
    s->pending.push_back(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data)));
    // With an edge flag callback set GLU sends no fans or strips, so three vertices in a row make
    // one triangle.
    if (s->pending.size() == 3) {
        s->out->indices.insert(s->out->indices.end(), s->pending.begin(), s->pending.end());
        s->pending.clear();
    }
}

void GLAPIENTRY on_edge_flag(GLboolean, void*) {}  // asks GLU for plain triangles

void GLAPIENTRY on_combine(GLdouble coords[3], void* data[4], GLfloat weight[4], void** out_data,
                           void* user) {
    auto* s = static_cast<TessState*>(user);
    // Taken before the push, so it is the new point's own index: after 8 inputs the first crossing
    // gets id 8 and its mix goes to mixes[0].
    auto id = static_cast<uint32_t>(s->out->points.size());
    s->out->points.push_back({coords[0], coords[1]});
    std::vector<std::pair<uint32_t, float>> acc;
    for (int i = 0; i < 4; ++i)
        if (data[i] && weight[i] > 0)
            source_of(*s, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data[i])), acc,
                      weight[i]);
    Triangulation::Mix mix;
    for (size_t i = 0; i < acc.size() && i < 4; ++i) {
        mix.from[i] = acc[i].first;
        mix.weight[i] = acc[i].second;
    }
    s->out->mixes.push_back(mix);
    *out_data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
}

void GLAPIENTRY on_error(GLenum, void* user) {
    static_cast<TessState*>(user)->out->indices.clear();
}
}  // namespace

Triangulation triangulate(std::span<const std::vector<Vec2>> outlines) {
    Triangulation out;
    // Checked before anything is copied, so a bad point leaves the point list empty too.
    for (const auto& outline : outlines)
        for (Vec2 p : outline)
            if (!p.is_finite()) return out;
    for (const auto& outline : outlines)
        out.points.insert(out.points.end(), outline.begin(), outline.end());

    GLUtesselator* tess = gluNewTess();
    if (!tess) return out;
    TessState state{&out, {}, {}, static_cast<uint32_t>(out.points.size())};
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(on_vertex));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA,
                    reinterpret_cast<void(GLAPIENTRY*)()>(on_edge_flag));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(on_combine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(on_error));
    // An area inside two outlines has winding 2 or 0, depending on their directions; neither is
    // odd, so a hole stays open whichever way it runs.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // All points lie at z = 0, so the normal is known and GLU need not work it out from the
    // points.
    gluTessNormal(tess, 0, 0, 1);

    gluTessBeginPolygon(tess, &state);
    uint32_t id = 0;
    for (const auto& outline : outlines) {
        if (outline.size() < 3) {
            // Skipped points are still in out.points, so their ids must be used up: after a
            // skipped outline of 2 points the next one starts at id 2.
            id += static_cast<uint32_t>(outline.size());
            continue;
        }
        gluTessBeginContour(tess);
        for (Vec2 p : outline) {
            auto& c = state.coords.emplace_back(std::array<GLdouble, 3>{p.x, p.y, 0.0});
            gluTessVertex(tess, c.data(), reinterpret_cast<void*>(static_cast<uintptr_t>(id++)));
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    out.indices.resize(out.indices.size() / 3 * 3);
    return out;
}

Triangulation triangulate(std::span<const Vec2> outline) {
    std::vector<Vec2> one(outline.begin(), outline.end());
    return triangulate(std::span<const std::vector<Vec2>>(&one, 1));
}

}  // namespace engine
