#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/render/node2d.h"
#include "engine/render/texture.h"

/// A figure that shows one of its named pictures and cycles through a list of them: Pips and
/// the other characters without a class of their own. Pictures look to the right; the figure's
/// horizontal scale mirrors it. The picture is drawn at the art scale with its anchor (a
/// picture point, normally the feet) on the figure's origin.
class Figur : public engine::Node2D {
  public:
    static constexpr std::string_view ORDNER = "assets/figuren/";

    Figur();
    ~Figur() override;

    /// Loads "assets/figuren/" + prefix + name + ".png" for each name (or prefix + name + ".png"
    /// when the prefix holds a folder, such as "assets/nacht/schwalbe_"), then plays the first
    /// name alone. Missing pictures are left out; a figure without any draws nothing.
    void setup(std::string_view prefix, const std::vector<std::string>& names, double art_scale,
               engine::Vec2 canvas, engine::Vec2 anchor);
    /// A new cycle from its first frame, shown at once; `fps` frames a second. A list of one
    /// name is a still; an empty list shows nothing.
    void play(const std::vector<std::string>& frames, double fps = 8.0);
    /// Mirrors by the sign of `direction`; 0 keeps the facing.
    void face(double direction);

    /// Runs to x at `speed` px/s with the run cycle, then rests.
    engine::Task<> run_to(double target_x, double speed = 240.0);
    /// Hops from point to point, each hop 0.42 s high on an arc of `height`, then rests.
    engine::Task<> hop_over(std::vector<engine::Vec2> points, double height = 70.0);
    /// Puts the feet `depth` below `ground_y` and draws only the picture above the ground, as
    /// if she stood in a hole; nothing is cut for a depth of 0 or less.
    void sink_to(double depth, double ground_y);
    /// Moves the depth linearly from the present one to `depth` over `duration` seconds.
    engine::Task<> sink_over(double depth, double ground_y, double duration);

    /// The frame of the cycle now; empty for an empty list. A frame without a picture keeps
    /// the picture shown before it.
    const std::string& current_frame() const { return current_; }

    void draw(engine::Canvas& canvas) override;

  protected:
    void process(double delta) override;

  private:
    void zeige(size_t index);
    engine::Task<> hop(engine::Vec2 ziel, double height);

    std::map<std::string, engine::TextureRef, std::less<>> bilder_;
    std::string prefix_;
    std::vector<std::string> frames_;
    std::string current_;
    engine::TextureRef bild_;
    double fps_ = 8.0;
    double clock_ = 0.0;
    double art_scale_ = 1.0;
    engine::Vec2 canvas_;
    engine::Vec2 anchor_;
    double tiefe_ = 0.0;
};
