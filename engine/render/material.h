#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/texture.h"

namespace engine {

/// A canvas shader: a fragment program in the small GLSL dialect below, compiled when first
/// drawn. A shader that does not compile draws its items the plain way and logs its name and
/// the compiler's message once.
///
/// The dialect (GLSL 3.30 without the version line): declare parameters as top-level
/// `uniform float|vec2|vec3|vec4|bool|int|sampler2D name;`, write any helper functions, and a
/// `void fragment()` that sets COLOR. Everything is straight (not premultiplied) alpha;
/// `texture()` returns straight colour too. Inputs:
///   vec4 COLOR            in: TEXTURE at UV times VERTEX_COLOR; out: the fragment's colour
///   vec4 VERTEX_COLOR     vertex colour times the item's modulate
///   vec2 UV               texture coordinates for sampling TEXTURE
///   vec2 REGION_UV        0..1 over the drawn rectangle or cut-out (for polygons: UV)
///   sampler2D TEXTURE     the item's texture (white when it has none)
///   vec2 TEXTURE_SIZE     its size in pixels
///   vec2 WORLD_POSITION   the fragment's position in the item's layer (world pixels)
///   vec2 SCREEN_UV        0..1 over the view, (0, 0) at the top left
///   float TIME            seconds of game time
class Shader {
  public:
    /// A shader file of ours by resource path ("scripts/treibsand" or "scripts/treibsand.glsl");
    /// cached. A missing file logs once and gives a shader that draws plainly.
    static std::shared_ptr<Shader> load(std::string_view resource_path);
    /// A shader from source text built by the game; `name` appears in error messages.
    static std::shared_ptr<Shader> from_source(std::string source, std::string name = "shader");

    const std::string& name() const { return name_; }
    const std::string& source() const { return source_; }
    /// The declared parameters with their GLSL types ("float", "sampler2D", ...).
    const std::map<std::string, std::string, std::less<>>& parameters() const { return params_; }
    /// False once compiling has failed (or the file was missing).
    bool is_usable() const { return usable_; }

    /// Marks the shader as failed (the renderer, after a compile error).
    void mark_failed() const { usable_ = false; }

  private:
    Shader() = default;
    std::string name_;
    std::string source_;
    std::map<std::string, std::string, std::less<>> params_;
    mutable bool usable_ = true;
};

/// How a drawn colour combines with what is below.
enum class BlendMode {
    Mix,       ///< ordinary alpha blending
    Add,       ///< brightens
    Multiply,  ///< colour = below x drawn colour, the alpha below kept
};

/// A shader with this item's parameter values, and the blend mode. One material may be shared
/// by several items.
class Material {
  public:
    using Value = std::variant<float, Vec2, Color, bool, TextureRef>;

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void set_shader(std::shared_ptr<Shader> s) { shader_ = std::move(s); }
    BlendMode blend() const { return blend_; }
    void set_blend(BlendMode b) { blend_ = b; }

    /// Sets a parameter (float, vec2, vec4/colour, bool or texture); a name the shader does not
    /// declare is logged once and ignored when drawing.
    void set(std::string_view name, Value value);
    void set(std::string_view name, double v) { set(name, Value(static_cast<float>(v))); }
    void set(std::string_view name, int v) { set(name, Value(static_cast<float>(v))); }
    /// The value last set, or null.
    const Value* get(std::string_view name) const;
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

  private:
    std::shared_ptr<Shader> shader_;
    BlendMode blend_ = BlendMode::Mix;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
