#pragma once

#include "engine/core/node.h"
#include "engine/math/color.h"
#include "engine/render/node2d.h"
#include "engine/render/texture.h"

namespace engine {

/// Multiplies the whole world (and the parallax backgrounds in it) by a colour; screen layers
/// stay as they are. The first visible tint in the tree counts.
class SceneTint : public Node {
  public:
    SceneTint() = default;
    explicit SceneTint(Color c) : color_(c) {}
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    bool is_visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }

  protected:
    void enter_tree() override;
    void exit_tree() override;

  private:
    Color color_{1, 1, 1, 1};
    bool visible_ = true;
};

/// A light that brightens the tinted world around its position: its texture (a soft spot),
/// scaled by `texture_scale`, coloured and multiplied by `energy`, adds to the scene tint.
class PointLight : public Node2D {
  public:
    PointLight() = default;
    explicit PointLight(TextureRef texture) : texture_(std::move(texture)) {}

    const TextureRef& texture() const { return texture_; }
    void set_texture(TextureRef t) { texture_ = std::move(t); }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    double energy() const { return energy_; }
    void set_energy(double e) { energy_ = e; }
    double texture_scale() const { return texture_scale_; }
    void set_texture_scale(double s) { texture_scale_ = s; }
    bool is_enabled() const { return enabled_; }
    void set_enabled(bool e) { enabled_ = e; }

  protected:
    void enter_tree() override;
    void exit_tree() override;

  private:
    TextureRef texture_;
    Color color_{1, 1, 1, 1};
    double energy_ = 1.0;
    double texture_scale_ = 1.0;
    bool enabled_ = true;
};

}  // namespace engine
