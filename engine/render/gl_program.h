#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine::detail {

/// A linked GL program and the uniform locations asked for so far.
struct GlProgram {
    unsigned id = 0;
    std::map<std::string, int, std::less<>> locations;
    int location(std::string_view name);
};

/// The number of textures one batch of the plain program can use at once. One: choosing among
/// several per pixel costs software GL more than the draw calls it saves; the atlas makes one
/// texture serve many pictures instead.
constexpr int kTextureSlots = 1;

/// Compiles and links; on failure returns 0 and puts the compiler's log into `error`.
unsigned build_program(const std::string& vertex, const std::string& fragment, std::string& error);
/// The shared vertex stage.
const std::string& vertex_source();
/// The plain fragment stage: textures from slots, soft edges, premultiplied output.
const std::string& plain_fragment_source();
/// A canvas shader's fragment stage around the game's `fragment()` code.
std::string custom_fragment_source(std::string_view user_code);

}  // namespace engine::detail
