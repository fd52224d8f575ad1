/*
 * Builds the GL programs for canvas drawing from GLSL text held here. One vertex stage serves both
 * fragment stages: the plain one, generated once with its texture slots, and the custom one, which
 * wraps a game's `fragment()` between a fixed head and tail. `build_program` compiles and links
 * such a pair, and `GlProgram::location` then looks up uniforms by name. All GL calls need a
 * current context on the calling thread.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine::detail {

namespace {
// Returns the shader's name, or 0 after copying the log into `error` and deleting the shader. GL
// never hands out 0 for a created shader, so callers can test for it.
unsigned compile(GLenum kind, const std::string& src, std::string& error) {
    unsigned s = glCreateShader(kind);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        int len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one byte, so that `log.data()` is a terminated string even when the driver
        // reports a log length of 0.
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Positions go through two rows of an affine transform to target pixels, then to clip space with y
// flipped, since pixel rows count from the top. On a target 200 high, y = 50 gives `v_screen.y`
// 0.25 and clip y 0.5. `v_world` keeps the position from before the transform. The slot travels as
// a float, so it is rounded rather than cut off.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_region;
layout(location = 4) in vec2 a_aa;
layout(location = 5) in vec4 a_slot;
layout(location = 6) in vec4 a_cell;
uniform vec3 u_row0;
uniform vec3 u_row1;
uniform vec2 u_target;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_region;
out vec2 v_aa;
out vec2 v_world;
out vec2 v_screen;
flat out int v_slot;
flat out vec3 v_wrap;
flat out vec4 v_cell;
void main() {
    vec2 px = vec2(dot(u_row0, vec3(a_pos, 1.0)), dot(u_row1, vec3(a_pos, 1.0)));
    v_screen = px / u_target;
    gl_Position = vec4(v_screen.x * 2.0 - 1.0, 1.0 - v_screen.y * 2.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
    v_region = a_region;
    v_aa = a_aa;
    v_world = a_pos;
    v_slot = int(floor(a_slot.x + 0.5));
    v_wrap = a_slot.yzw;
    v_cell = a_cell;
}
)";

// Example for `cell_uv`: u = 1.25 with wrapping on and clamping off becomes 0.25; in a cell
// starting at 0.5 and 0.25 wide that is 0.5 + 0.25 * 0.25 = 0.5625. With clamping instead of
// wrapping it becomes 1, the cell's far edge.
const char* kPlainHead = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
in vec2 v_aa;
flat in int v_slot;
flat in vec3 v_wrap;
flat in vec4 v_cell;
out vec4 o_color;
uniform vec4 u_tint;
// Texture coordinates inside a picture's cell of an atlas page, wrapped (v_wrap.xy: per axis)
// or clamped (v_wrap.z) here, since the sampler only sees the page. Without branches: software
// GL pays for every side of a branch.
vec2 cell_uv(vec2 uv) {
    vec2 g = uv - floor(uv) * v_wrap.xy;
    g = mix(g, clamp(g, 0.0, 1.0), v_wrap.z);
    return v_cell.xy + g * v_cell.zw;
}
)";

// `v_aa.x` is compared with the half extent `v_aa.y`: for y = 3, cover is 1 up to 2.5, 0.5 at 3
// and 0 from 3.5 on. A y of 0 turns the soft edge off. The vertex colour is premultiplied here,
// while the sampled texel is used as it comes.
const char* kPlainBody = R"(
void main() {
    float cover = v_aa.y > 0.0 ? clamp(v_aa.y - abs(v_aa.x) + 0.5, 0.0, 1.0) : 1.0;
    vec4 c = v_color;
    c.a *= cover;
    o_color = sample_slot(v_slot, v_uv) * vec4(c.rgb * c.a, c.a) * u_tint;
}
)";

const char* kCustomHead = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
in vec2 v_region;
in vec2 v_aa;
in vec2 v_world;
in vec2 v_screen;
out vec4 o_color;
uniform vec4 u_tint;
uniform int u_blend;
uniform sampler2D TEXTURE;
uniform vec2 TEXTURE_SIZE;
uniform float TIME;
vec4 _straight(vec4 c) { return c.a > 0.0 ? vec4(c.rgb / c.a, c.a) : vec4(0.0); }
vec4 _texture_straight(sampler2D s, vec2 uv) { return _straight(texture(s, uv)); }
vec2 UV;
vec2 REGION_UV;
vec4 VERTEX_COLOR;
vec4 COLOR;
vec2 SCREEN_UV;
vec2 WORLD_POSITION;
#define texture(s, uv) _texture_straight(s, uv)
#line 1
)";

// `COLOR` holds the plain result before `fragment()` runs, so a shader that leaves it alone draws
// like an ordinary textured item. With `u_blend` 2 the colour fades to white as alpha falls, the
// output alpha is 1 and `u_tint` is not applied; otherwise the straight colour is premultiplied on
// output.
const char* kCustomTail = R"(
void main() {
    UV = v_uv;
    REGION_UV = v_region;
    SCREEN_UV = v_screen;
    WORLD_POSITION = v_world;
    float cover = v_aa.y > 0.0 ? clamp(v_aa.y - abs(v_aa.x) + 0.5, 0.0, 1.0) : 1.0;
    VERTEX_COLOR = vec4(v_color.rgb, v_color.a * cover);
    COLOR = texture(TEXTURE, UV) * VERTEX_COLOR;
    fragment();
    vec4 c = COLOR;
    if (u_blend == 2) {
        o_color = vec4(mix(vec3(1.0), c.rgb, clamp(c.a, 0.0, 1.0)), 1.0);
    } else {
        o_color = vec4(c.rgb * c.a, c.a) * u_tint;
    }
}
)";

std::string plain_fragment() {
    std::string s = kPlainHead;
    s += "uniform sampler2D u_tex[" + std::to_string(kTextureSlots) + "];\n";
    s += "vec4 sample_slot(int s, vec2 uv) {\n";
    // Wrapping inside a cell breaks the implicit derivatives at the seams: give them explicitly.
    s += "    vec2 dx = dFdx(uv) * v_cell.zw, dy = dFdy(uv) * v_cell.zw;\n";
    // One `if` per slot, because GLSL 3.30 allows only constant indexes into a sampler array. A
    // slot outside the range reaches the white fallback, which leaves just the vertex colour.
    for (int i = 0; i < kTextureSlots; ++i)
        s += "    if (s == " + std::to_string(i) + ") return textureGrad(u_tex[" +
             std::to_string(i) + "], cell_uv(uv), dx, dy);\n";
    s += "    return vec4(1.0);\n}\n";
    return s + kPlainBody;
}
}  // namespace

// Asks GL once per name. A result of -1, for a uniform the program does not have, is cached too.
// The entries belong to the current `id`, so they must be cleared if it changes.
int GlProgram::location(std::string_view name) {
    if (auto it = locations.find(name); it != locations.end()) return it->second;
    std::string key(name);
    int loc = glGetUniformLocation(id, key.c_str());
    locations.emplace(std::move(key), loc);
    return loc;
}

unsigned build_program(const std::string& vertex, const std::string& fragment, std::string& error) {
    unsigned vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    unsigned fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    unsigned p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

const std::string& vertex_source() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::string s = kVertex;
    return s;
}

const std::string& plain_fragment_source() {
    static const std::string s = plain_fragment();
    return s;
}

std::string custom_fragment_source(std::string_view user_code) {
    std::string s = kCustomHead;
    s += user_code;
    s += kCustomTail;
    return s;
}

}  // namespace engine::detail
