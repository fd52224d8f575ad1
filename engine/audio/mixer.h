#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace engine {

class SceneTree;
namespace detail {
class AudioDevice;
}

/// The mixer of a scene tree: named buses with a volume in dB and a mute switch, each sending to
/// a bus before it, down to "Master" (bus 0), which goes to the sound device.
///
/// Sound follows game time: each frame the mixer opens a block of frame-delta worth of output
/// frames, players and speech add their samples to their bus's part of it during the process
/// phase, and at the end of the frame the buses are mixed and the block is handed to the device.
/// Without a device (headless, or none to be had) no samples are made at all; players still
/// advance, so a run behaves the same with and without sound.
class Mixer : public Service {
  public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kMaster = 0;

    Mixer();
    ~Mixer() override;

    /// The tree's mixer, added (without a device) on first use.
    static Mixer& of(SceneTree& tree);

    int bus_count() const { return static_cast<int>(buses_.size()); }
    /// The index of the bus of that name, or -1.
    int bus_index(std::string_view name) const;
    const std::string& bus_name(int index) const;
    /// Adds a bus at the end sending to `send` and returns its index. A bus of that name is kept
    /// as it is and its index returned. An unknown send is reported and "Master" is used.
    int add_bus(std::string name, std::string_view send = "Master");
    /// The bus this one sends to; -1 for Master.
    int bus_send(int index) const;

    /// Volume in decibels: 0 is unchanged, -6.02 is half amplitude, -inf is silent. Not a
    /// number and +inf are refused.
    void set_bus_volume_db(int index, double db);
    double bus_volume_db(int index) const;
    void set_bus_mute(int index, bool mute);
    bool is_bus_muted(int index) const;

    /// The bus for playback by name: an unknown name is reported once and gives Master.
    int playback_bus(std::string_view name) const;

    /// Opens the sound device; false (and silence) when there is none.
    bool open_device();
    void close_device();
    bool has_device() const { return device_ != nullptr; }
    /// Makes the blocks also without a device, so that the mix can be read (tests, tools).
    void set_offline_render(bool on) { offline_ = on; }

    /// Output frames in this frame's block; 0 when nothing is rendered.
    size_t block_frames() const { return block_frames_; }
    /// The bus's part of this frame's block (interleaved stereo, block_frames() frames) to add to.
    float* bus_block(int index);
    /// The mixed output of the last frame (interleaved stereo, after the Master volume).
    std::span<const float> output() const { return output_; }

    void process_begin(double delta) override;
    void frame_end() override;

  private:
    struct Bus {
        std::string name;
        int send = -1;
        double volume_db = 0.0;
        bool mute = false;
        float applied_gain = 1.0f;  // the gain at the end of the last block, for a smooth change
        std::vector<float> block;
    };

    bool rendering() const { return device_ || offline_; }
    Bus* bus(int index);
    const Bus* bus(int index) const;
    void apply_gain(Bus& bus, float* samples);

    std::vector<Bus> buses_;
    std::unique_ptr<detail::AudioDevice> device_;
    bool offline_ = false;
    size_t block_frames_ = 0;
    double frame_fraction_ = 0.0;
    std::vector<float> output_;
};

/// Gives the tree its mixer and, unless the tree is headless, the sound device.
void install_audio(SceneTree& tree);

/// Converts between a linear amplitude factor and decibels.
double linear_to_db(double linear);
double db_to_linear(double db);

}  // namespace engine
