/*
 * Turns a node tree into GL draw calls, afresh on each paint. walk flattens the tree into layers
 * of draw items whose transform, colour, z and clip are already resolved; draw_layer sorts a
 * layer's items by z, lets emit fill one vertex and one index array cut into ops, uploads both and
 * issues a draw per op. Items point at their layer's prefixes and hold indices into clips_, so
 * those stores must last until the final layer is drawn. A current GL context is needed from
 * construction to destruction.
 */
#include "engine/render/painter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_item_access.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/parallax.h"
#include "engine/render/scene_canvas.h"
#include "engine/render/texture_access.h"

namespace engine::detail {

namespace {
constexpr Color kWhite{1, 1, 1, 1};

void set_blend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Mix:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Add:
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
    }
}

// Null sends an item down the plain path, where it can share batches with items that have no
// material.
const Material* usable(const std::shared_ptr<Material>& m) {
    return m && m->shader() && m->shader()->is_usable() ? m.get() : nullptr;
}
}  // namespace

Painter::Painter() {
    std::string error;
    plain_.id = build_program(vertex_source(), plain_fragment_source(), error);
    if (!plain_.id) log_error("render", "the plain canvas program does not build: " + error);
    glUseProgram(plain_.id);
    // Sampler uniforms stay with the program, so tying slot i to texture unit i once is enough;
    // use_program then only binds textures.
    for (int i = 0; i < kTextureSlots; ++i)
        glUniform1i(plain_.location("u_tex[" + std::to_string(i) + "]"), i);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // Float counts of the GpuVertex members in order: x y, u v, r g b a, ru rv, aa ah, slot to
    // clamp, cx to ch. They add up to 20 floats, or 80 bytes, and must change together with the
    // struct and the vertex shader's attributes.
    const int sizes[7] = {2, 2, 4, 2, 2, 4, 4};
    size_t offset = 0;
    for (int i = 0; i < 7; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offset));
        offset += sizes[i] * sizeof(float);
    }

    // Two filters, three wraps and mipmaps off or on make twelve. sampler_for finds one at filter
    // * 6 + wrap * 2 + mip, so filter 1, wrap 2 with mipmaps is 6 + 4 + 1 = 11, the last.
    glGenSamplers(12, samplers_);
    for (int filter = 0; filter < 2; ++filter)
        for (int wrap = 0; wrap < 3; ++wrap)
            for (int mip = 0; mip < 2; ++mip) {
                unsigned s = sampler_for(filter, wrap, mip);
                bool linear = filter == static_cast<int>(TextureFilter::Linear);
                GLint mag = linear ? GL_LINEAR : GL_NEAREST;
                GLint min =
                    mip ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
                glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, mag);
                glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, min);
                // Anything but Clamp repeats across, and only Repeat also repeats down, so the
                // third mode tiles horizontally. emit_command draws the same distinction for atlas
                // pictures with wrap_u and wrap_v.
                GLint ws = wrap == static_cast<int>(Wrap::Clamp) ? GL_CLAMP_TO_EDGE : GL_REPEAT;
                GLint wt = wrap == static_cast<int>(Wrap::Repeat) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
                glSamplerParameteri(s, GL_TEXTURE_WRAP_S, ws);
                glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wt);
            }

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // Only level 0 exists. Without this limit the texture would be incomplete under a mipmapping
    // filter, which is GL's default.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

Painter::~Painter() {
    glDeleteProgram(plain_.id);
    for (auto& [k, v] : custom_) glDeleteProgram(v.second.id);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteSamplers(12, samplers_);
    glDeleteTextures(1, &white_);
    // GL ignores the name 0, so light targets that were never made need no test.
    glDeleteFramebuffers(1, &world_fbo_);
    glDeleteFramebuffers(1, &light_fbo_);
    glDeleteTextures(1, &world_tex_);
    glDeleteTextures(1, &light_tex_);
    glDeleteProgram(composite_);
}

// A deque keeps references to its elements valid when more are appended, so the layers held by an
// ongoing walk survive the creation of nested ones. The sequence number records the order of
// discovery and breaks ties in paint.
Painter::Layer& Painter::new_layer(int layer, bool world, const Transform2D& to_view) {
    return layers_.emplace_back(Layer{layer, layer_seq_++, world, to_view, {}});
}

// Carries the inherited state down by value: each node works on its own copy of the context, so
// siblings cannot affect one another. Items are appended in paint order: children behind the node,
// the node itself, then the other children.
void Painter::walk(Node& node, const Ctx& ctx) {
    if (auto* cl = dynamic_cast<CanvasLayer*>(&node)) {
        if (!cl->is_visible()) return;
        Layer& layer = new_layer(cl->layer(), false, cl->transform());
        // A canvas layer inherits nothing from its ancestors: transform, colour, z and clip all
        // start anew.
        Ctx inner{&layer, {}, kWhite, 0, &identity_prefix_, -1};
        for (auto& child : node.children()) walk(*child, inner);
        return;
    }
    auto* item = dynamic_cast<CanvasItem*>(&node);
    if (!item) {
        // A node that is not a canvas item breaks the chain of inheritance. Items below it stay in
        // the same layer but begin at its origin, white, at z 0 and unclipped.
        Ctx reset{ctx.layer, {}, kWhite, 0, &identity_prefix_, -1};
        for (auto& child : node.children()) walk(*child, reset);
        return;
    }
    if (!item->is_visible()) return;
    Ctx c = ctx;
    if (auto* p = dynamic_cast<Parallax*>(item)) {
        auto [first, last] = p->visible_copies(camera_center_);
        auto& prefixes = prefix_store_.emplace_back();
        // emit multiplies by the layer's to_view later, so the inverse cancels that and each copy
        // lands where screen_transform puts it.
        Transform2D back = ctx.layer->to_view.inverse();
        for (int k = first; k <= last; ++k)
            prefixes.push_back(back * p->screen_transform(camera_center_, k));
        // The pointer stays good while nested parallax nodes add their own lists, because
        // prefix_store_ is a deque. An empty range of copies leaves the list empty and nothing
        // below is drawn through it.
        c.prefixes = &prefixes;
        // The prefixes hold the whole placement, so the transform below starts from identity and
        // descendants are repeated with each copy.
        c.xf = {};
    } else {
        c.xf = ctx.xf * item->local_transform();
    }
    c.modulate = ctx.modulate * item->modulate();
    // With an inherited z of 2 and an index of 3, a relative item gets 5 and an absolute one 3.
    c.z = item->is_z_relative() ? ctx.z + item->z_index() : item->z_index();

    for (auto& child : node.children()) {
        auto* ci = dynamic_cast<CanvasItem*>(child.get());
        if (ci && ci->is_drawn_behind_parent()) walk(*child, c);
    }
    const Canvas& canvas = CanvasItemAccess::refreshed_canvas(*item);
    if (!canvas.empty()) {
        // A canvas in layer space already holds layer coordinates, so it takes neither the node's
        // transform nor the parallax copies.
        bool layer_space = item->draws_in_layer_space();
        // The self modulate goes into this entry alone, while c.modulate passes on to the
        // children. The clip is the inherited one, so an item is not cropped by the clip it sets
        // for its children.
        ctx.layer->items.push_back(
            {item, &canvas, layer_space ? Transform2D{} : c.xf, c.modulate * item->self_modulate(),
             c.z, layer_space ? &identity_prefix_ : c.prefixes, BlendMode::Mix, ctx.clip});
    }
    // Comes after the pass over the children behind, which therefore keep the inherited clip; only
    // the children walked below are cropped by the new one.
    if (const auto& clip = item->children_clip()) c.clip = push_clip(c, *clip);
    for (auto& child : node.children()) {
        auto* ci = dynamic_cast<CanvasItem*>(child.get());
        if (!(ci && ci->is_drawn_behind_parent())) walk(*child, c);
    }
}

// Stores the clip in layer space, already cut down to the enclosing one, so a draw needs a single
// index instead of a chain of clips.
int Painter::push_clip(const Ctx& ctx, const Rect2& local) {
    Rect2 r = ctx.xf.apply(local);
    if (ctx.clip >= 0) {
        const Rect2& outer = clips_[ctx.clip];
        Vec2 a{std::max(r.left(), outer.left()), std::max(r.top(), outer.top())};
        Vec2 b{std::min(r.right(), outer.right()), std::min(r.bottom(), outer.bottom())};
        // Disjoint spans such as 0..50 and 80..120 would give a width of -30; the maximum makes it
        // 0, an empty clip.
        r = {a, Vec2{std::max(b.x - a.x, 0.0), std::max(b.y - a.y, 0.0)}};
    }
    clips_.push_back(r);
    return static_cast<int>(clips_.size()) - 1;
}

// Makes the last op fit the coming command and returns the texture's slot in it, or -1 for no
// texture. Only the last op is considered, since joining an earlier one would change the paint
// order.
int Painter::slot_for(const Material* material, BlendMode blend, int clip, Slot s,
                      Vec2 texture_size) {
    auto start_op = [&] {
        Op op;
        op.material = material;
        op.blend = blend;
        op.clip = clip;
        // The op begins at the current end of the index array, so slot_for must run before the
        // command's indices are added.
        op.first = static_cast<uint32_t>(indices_.size());
        ops_.push_back(op);
    };
    if (ops_.empty() || ops_.back().material != material || ops_.back().blend != blend ||
        ops_.back().clip != clip)
        start_op();
    if (s.texture == 0) return -1;
    Op* op = &ops_.back();
    for (int i = 0; i < op->slot_count; ++i)
        if (op->slots[i].texture == s.texture && op->slots[i].sampler == s.sampler) return i;
    // A canvas shader sees one texture per batch.
    int limit = material ? 1 : kTextureSlots;
    if (op->slot_count >= limit) {
        start_op();
        // Adding an op may move the vector's storage, so the old pointer cannot be used any more.
        op = &ops_.back();
    }
    op->slots[op->slot_count] = s;
    // Overwritten by each new texture, which is harmless for materials: they hold one texture per
    // op, so this is its size.
    op->texture_size = texture_size;
    return op->slot_count++;
}

// Copies one canvas command into the shared arrays, with the transform and modulate applied to its
// vertices, and counts its indices to the op chosen by slot_for.
void Painter::emit_command(const DrawItem& d, const Transform2D& m, const CanvasCommand& cmd,
                           const Material* material, BlendMode blend) {
    Slot slot{0, 0};
    std::optional<Atlas::Place> place;
    Vec2 size{1, 1};
    if (cmd.texture) {
        size = cmd.texture->size();
        // Only commands without a usable material go to the atlas, where different pictures can
        // share one texture and thus one op.
        if (!material) place = atlas_.place(cmd.texture);
        if (place) {
            slot = {place->texture, sampler_for(static_cast<int>(cmd.filter), 0, true)};
        } else {
            unsigned id = TextureAccess::gl_texture(*cmd.texture);
            if (id == 0) return;  // an empty texture draws nothing
            slot = {id, sampler_for(static_cast<int>(cmd.filter), static_cast<int>(cmd.wrap),
                                    cmd.texture->has_mipmaps())};
        }
    } else if (material) {
        // A canvas shader needs something to sample as TEXTURE, so an untextured command gets the
        // white pixel. A plain command keeps texture 0 and is given slot -1.
        slot = {white_, sampler_for(0, 0, false)};
    }
    int s = slot_for(material, blend, d.clip, slot, size);
    const Canvas& canvas = *d.canvas;
    const auto& src_v = canvas.vertices();
    const auto& src_i = canvas.indices();
    // Vertices of one command are contiguous from its first index's smallest vertex on.
    uint32_t lo = UINT32_MAX, hi = 0;
    for (uint32_t k = cmd.first_index; k < cmd.first_index + cmd.index_count; ++k) {
        lo = std::min(lo, src_i[k]);
        hi = std::max(hi, src_i[k]);
    }
    // True only for a command without indices, where both keep their starting values. An op just
    // started for it stays at count 0 and draw_layer passes over it.
    if (lo > hi) return;
    auto base = static_cast<uint32_t>(vertices_.size());
    Color mod = d.modulate;
    Rect2 cell = place ? place->uv : Rect2(0, 0, 1, 1);
    // A picture of its own is wrapped by its sampler; one in the atlas by the shader.
    float wrap_u = place && cmd.wrap != Wrap::Clamp ? 1.0f : 0.0f;
    float wrap_v = place && cmd.wrap == Wrap::Repeat ? 1.0f : 0.0f;
    float clamp = place ? 1.0f : 0.0f;
    for (uint32_t k = lo; k <= hi; ++k) {
        const CanvasVertex& v = src_v[k];
        // Transforming here rather than through a uniform lets items with different transforms
        // share a draw call.
        Vec2 p = m.apply(Vec2{v.x, v.y});
        vertices_.push_back({static_cast<float>(p.x),
                             static_cast<float>(p.y),
                             v.u,
                             v.v,
                             v.r * mod.r,
                             v.g * mod.g,
                             v.b * mod.b,
                             v.a * mod.a,
                             v.region_u,
                             v.region_v,
                             v.aa_dist,
                             v.aa_half,
                             static_cast<float>(s),
                             wrap_u,
                             wrap_v,
                             clamp,
                             static_cast<float>(cell.position.x),
                             static_cast<float>(cell.position.y),
                             static_cast<float>(cell.size.x),
                             static_cast<float>(cell.size.y)});
    }
    // Shifts indices from the canvas's array to the shared one: with lo 40 and base 100, the
    // indices 40, 41, 42 become 100, 101, 102.
    for (uint32_t k = cmd.first_index; k < cmd.first_index + cmd.index_count; ++k)
        indices_.push_back(base + (src_i[k] - lo));
    ops_.back().count += cmd.index_count;
}

void Painter::emit(const DrawItem& d) {
    const Material* material = d.item ? usable(d.item->material()) : nullptr;
    // The blend mode counts even when the material's shader is missing or failed, so such an item
    // still adds or multiplies with the plain program.
    BlendMode blend = d.item && d.item->material() ? d.item->material()->blend() : d.blend;
    for (const Transform2D& prefix : *d.prefixes) {
        // The prefix is applied last, placing the finished item once for each parallax copy;
        // ordinary items have a single identity prefix.
        Transform2D m = prefix * d.xf;
        // Items wholly outside the view cost nothing further (a soft-edge pixel of slack).
        Rect2 on_view = (*view_of_layer_ * m).apply(d.canvas->bounds()).grown(2);
        if (!on_view.intersects(view_rect_)) continue;
        for (const auto& cmd : d.canvas->commands()) emit_command(d, m, cmd, material, blend);
    }
}

// Compiles a shader the first time an op needs it and returns null if that fails. The cache holds
// only a weak reference, so it does not keep shaders alive.
GlProgram* Painter::program_for(const Material* material) {
    if (!material) return &plain_;
    const auto& shader = material->shader();
    auto it = custom_.find(shader.get());
    // The key is a bare address, which a new shader may reuse after the old one is freed. The
    // expired reference reveals this, and the stale program is dropped before it can be used for
    // the wrong source.
    if (it != custom_.end() && it->second.first.expired()) {
        glDeleteProgram(it->second.second.id);
        custom_.erase(it);
        it = custom_.end();
    }
    if (it == custom_.end()) {
        std::string error;
        GlProgram prog;
        prog.id = build_program(vertex_source(), custom_fragment_source(shader->source()), error);
        if (!prog.id) {
            log_error("render", "shader " + shader->name() + " does not compile: " + error);
            // From now on usable returns null for this shader, so items emitted later are built
            // for the plain program.
            shader->mark_failed();
            return nullptr;
        }
        it =
            custom_.emplace(shader.get(), std::make_pair(std::weak_ptr<const Shader>(shader), prog))
                .first;
    }
    return &it->second.second;
}

void Painter::use_program(const Op& op, const Layer& layer, const PaintTarget& target, Color tint,
                          double time) {
    GlProgram* prog = program_for(op.material);
    // The vertices have the same layout for both kinds of program, so an op built for a material
    // can still be drawn plainly.
    if (!prog) prog = &plain_;
    glUseProgram(prog->id);
    Transform2D t = layer.to_view;
    // The transform goes over as two rows, each giving one view coordinate. A scale of 2 with an
    // origin of (10, 20) makes the first row 2, 0, 10, which takes x = 5 to 20.
    glUniform3f(prog->location("u_row0"), static_cast<float>(t.x.x), static_cast<float>(t.y.x),
                static_cast<float>(t.origin.x));
    glUniform3f(prog->location("u_row1"), static_cast<float>(t.x.y), static_cast<float>(t.y.y),
                static_cast<float>(t.origin.y));
    glUniform2f(prog->location("u_target"), static_cast<float>(target.view_size.x),
                static_cast<float>(target.view_size.y));
    glUniform4f(prog->location("u_tint"), tint.r, tint.g, tint.b, tint.a);
    for (int i = 0; i < op.slot_count; ++i) {
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, op.slots[i].texture);
        glBindSampler(i, op.slots[i].sampler);
    }
    if (prog == &plain_ || !op.material) return;
    glUniform1i(prog->location("u_blend"), static_cast<int>(op.blend));
    glUniform1f(prog->location("TIME"), static_cast<float>(time));
    glUniform2f(prog->location("TEXTURE_SIZE"), static_cast<float>(op.texture_size.x),
                static_cast<float>(op.texture_size.y));
    glUniform1i(prog->location("TEXTURE"), 0);
    if (op.slot_count == 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, white_);
    }
    // Unit 0 belongs to TEXTURE, so parameter textures are numbered from 1, advancing only when
    // one is bound.
    int unit = 1;
    for (const auto& [name, value] : op.material->values()) {
        int loc = prog->location(name);
        // A name the linked program does not have, or one its compiler dropped as unused, is
        // passed over here.
        if (loc < 0) continue;
        auto declared = op.material->shader()->parameters().find(name);
        std::string type =
            declared == op.material->shader()->parameters().end() ? "" : declared->second;
        if (const auto* tex = std::get_if<TextureRef>(&value)) {
            // Parameter pictures repeat, so a shader can tile them by their coordinates.
            unsigned id = *tex ? TextureAccess::gl_texture(**tex) : 0;
            glActiveTexture(GL_TEXTURE0 + unit);
            // A null or empty parameter texture reads as white.
            glBindTexture(GL_TEXTURE_2D, id ? id : white_);
            glBindSampler(unit, sampler_for(0, static_cast<int>(Wrap::Repeat),
                                            *tex && (*tex)->has_mipmaps()));
            glUniform1i(loc, unit++);
        } else {
            set_uniform(loc, type, value, op.material->shader()->name() + ": " + name);
        }
    }
}

// GL rejects a glUniform call that does not suit the declared type, so the value is converted
// where that makes sense and otherwise reported and left unset. Material::set stores ints and
// doubles as floats, so an int parameter usually arrives as a float and is rounded: 2.6 becomes 3.
// A colour given to a vec3 loses its alpha.
void Painter::set_uniform(int loc, std::string_view type, const Material::Value& value,
                          const std::string& what) {
    auto mismatch = [&] { log_once("render", "shader parameter of the wrong type: " + what); };
    if (const auto* f = std::get_if<float>(&value)) {
        if (type == "int" || type == "bool")
            glUniform1i(loc, type == "bool" ? (*f != 0.0f) : static_cast<int>(std::lround(*f)));
        else if (type == "float")
            glUniform1f(loc, *f);
        else
            mismatch();
    } else if (const auto* b = std::get_if<bool>(&value)) {
        if (type == "float")
            glUniform1f(loc, *b ? 1.0f : 0.0f);
        else if (type == "bool" || type == "int")
            glUniform1i(loc, *b ? 1 : 0);
        else
            mismatch();
    } else if (const auto* v = std::get_if<Vec2>(&value)) {
        if (type == "vec2")
            glUniform2f(loc, static_cast<float>(v->x), static_cast<float>(v->y));
        else
            mismatch();
    } else if (const auto* c = std::get_if<Color>(&value)) {
        if (type == "vec3")
            glUniform3f(loc, c->r, c->g, c->b);
        else if (type == "vec4")
            glUniform4f(loc, c->r, c->g, c->b, c->a);
        else
            mismatch();
    }
}

// Clips become scissor boxes in the target's pixels (GL counts rows from the bottom), inside
// the target and whatever scissor box the layer began with.
void Painter::apply_clip(int clip, const Layer& layer, const PaintTarget& target) {
    // Neighbouring ops often share a clip; the scissor calls are made only when it changes.
    if (clip == applied_clip_) return;
    applied_clip_ = clip;
    if (clip < 0) {
        // The test stays on if it was on when the layer began, since that outer box still has to
        // hold.
        if (!outer_scissor_) glDisable(GL_SCISSOR_TEST);
        glScissor(outer_box_[0], outer_box_[1], outer_box_[2], outer_box_[3]);
        return;
    }
    Rect2 v = layer.to_view.apply(clips_[clip]);
    const Rect2& vp = target.viewport;
    // Converts logical pixels to target pixels: a view 1280 wide shown in a viewport of 1920 gives
    // 1.5.
    double sx = vp.size.x / target.view_size.x, sy = vp.size.y / target.view_size.y;
    double x0 = std::max(vp.left() + v.left() * sx, vp.left());
    double x1 = std::min(vp.left() + v.right() * sx, vp.right());
    // Turns the rows over: in a view 720 high at scale 1, a clip from 100 to 300 below the top
    // becomes 420 to 620 above the viewport's lower edge.
    double y0 = std::max(vp.top() + (target.view_size.y - v.bottom()) * sy, vp.top());
    double y1 = std::min(vp.top() + (target.view_size.y - v.top()) * sy, vp.bottom());
    if (outer_scissor_) {
        x0 = std::max(x0, static_cast<double>(outer_box_[0]));
        y0 = std::max(y0, static_cast<double>(outer_box_[1]));
        x1 = std::min(x1, static_cast<double>(outer_box_[0] + outer_box_[2]));
        y1 = std::min(y1, static_cast<double>(outer_box_[1] + outer_box_[3]));
    }
    int ix = static_cast<int>(std::lround(x0)), iy = static_cast<int>(std::lround(y0));
    // The width comes from the two rounded edges, so clips that share an edge meet without a gap.
    // It is held at 0 or more because glScissor rejects negative sizes.
    int w = std::max(0, static_cast<int>(std::lround(x1)) - ix);
    int h = std::max(0, static_cast<int>(std::lround(y1)) - iy);
    glEnable(GL_SCISSOR_TEST);
    glScissor(ix, iy, w, h);
}

void Painter::draw_layer(Layer& layer, const PaintTarget& target, Color tint, double time,
                         RenderStats& stats) {
    // Stability matters: items of equal z keep the order in which walk added them.
    std::stable_sort(layer.items.begin(), layer.items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.z < b.z; });
    vertices_.clear();
    indices_.clear();
    ops_.clear();
    // emit reads these two to skip items outside the view, so they are set before it runs.
    view_of_layer_ = &layer.to_view;
    view_rect_ = {{0, 0}, target.view_size};
    for (const DrawItem& d : layer.items) emit(d);
    // All of this layer's pictures have asked for their atlas places by now, and the draws below
    // sample them.
    atlas_.finish_uploads();
    stats.items += static_cast<int>(layer.items.size());
    if (indices_.empty()) return;
    // Bound before the index buffer, because that binding is stored in the vertex array object.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GpuVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    bool clipped = std::any_of(ops_.begin(), ops_.end(), [](const Op& op) { return op.clip >= 0; });
    if (clipped) {
        // The caller's scissor state is read only if some op clips. Marking -1 as applied matches
        // that state, so leading unclipped ops need no scissor call.
        outer_scissor_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        glGetIntegerv(GL_SCISSOR_BOX, outer_box_);
        applied_clip_ = -1;
    }
    for (const Op& op : ops_) {
        if (op.count == 0) continue;
        use_program(op, layer, target, tint, time);
        set_blend(op.blend);
        if (clipped) apply_clip(op.clip, layer, target);
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(op.count), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<uintptr_t>(op.first) * sizeof(uint32_t)));
        ++stats.draw_calls;
    }
    // Puts back the scissor state found above, so the next layer starts from the same one.
    if (clipped) apply_clip(-1, layer, target);
    stats.vertices += static_cast<int>(vertices_.size());
}

void Painter::paint(Node& root, const PaintTarget& target, const SceneCanvas* scene, double time,
                    RenderStats& stats) {
    // Done before any item asks for a place: the cells are copied into the vertices and must not
    // move until those are drawn.
    atlas_.repack_if_full();
    layers_.clear();
    prefix_store_.clear();
    clips_.clear();
    layer_seq_ = 0;
    scene_ = scene;
    world_view_ = scene ? scene->world_to_view() : Transform2D{};
    Camera* cam = scene ? scene->current_camera() : nullptr;
    // Without a camera the centre is the middle of the view, (640, 360) for 1280 by 720.
    camera_center_ = cam ? cam->screen_center() : target.view_size * 0.5;

    // The world is layer 0 with sequence 0, so canvas layers with negative numbers are drawn
    // behind it and one numbered 0 in front.
    Layer& world = new_layer(0, true, world_view_);
    walk(root, Ctx{&world, {}, kWhite, 0, &identity_prefix_, -1});

    std::vector<Layer*> order;
    for (auto& l : layers_) order.push_back(&l);
    std::stable_sort(order.begin(), order.end(), [](const Layer* a, const Layer* b) {
        return a->layer != b->layer ? a->layer < b->layer : a->seq < b->seq;
    });

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(static_cast<int>(target.viewport.position.x),
               static_cast<int>(target.viewport.position.y),
               static_cast<int>(target.viewport.size.x), static_cast<int>(target.viewport.size.y));
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Meant for the world layer alone; canvas layers are drawn with white and keep their own
    // colours.
    Color tint = scene ? scene->tint() : kWhite;
    bool lit = scene && !lights_in(*scene).empty();
    for (Layer* l : order) {
        if (l->world && lit)
            draw_lit_world(*l, target, tint, time, stats);
        else
            draw_layer(*l, target, l->world ? tint : kWhite, time, stats);
    }
    // A bound sampler object overrides the texture's own parameters, so leaving one behind would
    // change how later GL code samples from that unit.
    for (int i = 0; i < kTextureSlots + 4; ++i) glBindSampler(i, 0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::detail
