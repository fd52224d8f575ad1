/*
 * Mixes the sound of one frame through a chain of named buses. process_begin() sizes and clears a
 * block per bus, players add samples through bus_block(), and frame_end() applies the gains, sums
 * the buses into Master and passes the clamped result to the device. The block length is shared by
 * all these steps; at 0, nothing is rendered.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace engine {

// Half amplitude (0.5) gives about -6.02 dB, and 0 gives -inf, which db_to_linear turns back into
// 0.
double linear_to_db(double linear) {
    return 20.0 * std::log10(linear);
}
double db_to_linear(double db) {
    return std::pow(10.0, db / 20.0);
}

Mixer::Mixer() {
    buses_.emplace_back();
    buses_.back().name = "Master";
}

Mixer::~Mixer() = default;

Mixer& Mixer::of(SceneTree& tree) {
    if (Mixer* mixer = tree.service<Mixer>()) return *mixer;
    return *tree.add_service(std::make_unique<Mixer>());
}

void install_audio(SceneTree& tree) {
    Mixer& mixer = Mixer::of(tree);
    if (!tree.is_headless()) mixer.open_device();
}

int Mixer::bus_index(std::string_view name) const {
    for (size_t i = 0; i < buses_.size(); ++i)
        if (buses_[i].name == name) return static_cast<int>(i);
    return -1;
}

Mixer::Bus* Mixer::bus(int index) {
    if (index >= 0 && index < bus_count()) return &buses_[index];
    log_error("audio", "no bus number " + std::to_string(index));
    return nullptr;
}

const Mixer::Bus* Mixer::bus(int index) const {
    return const_cast<Mixer*>(this)->bus(index);
}

const std::string& Mixer::bus_name(int index) const {
    static const std::string none;
    const Bus* b = bus(index);
    return b ? b->name : none;
}

// The target is looked up before the new bus is appended, so a bus sends to a lower index, which
// frame_end() relies on. Appending may move the buses in memory, so a Bus pointer must not be kept
// across this call.
int Mixer::add_bus(std::string name, std::string_view send) {
    if (int existing = bus_index(name); existing >= 0) return existing;
    int target = bus_index(send);
    if (target < 0) {
        log_error("audio",
                  "bus " + name + " sends to unknown bus " + std::string(send) + ", using Master");
        target = kMaster;
    }
    Bus& added = buses_.emplace_back();
    added.name = std::move(name);
    added.send = target;
    // Sized for the current block, so a bus added in mid-frame can be played on and mixed in that
    // same frame.
    added.block.assign(block_frames_ * 2, 0.0f);
    return bus_count() - 1;
}

int Mixer::bus_send(int index) const {
    const Bus* b = bus(index);
    return b ? b->send : -1;
}

void Mixer::set_bus_volume_db(int index, double db) {
    // HUGE_VAL is +inf. -inf passes, since it converts to a gain of 0.
    if (std::isnan(db) || db == HUGE_VAL) {
        log_error("audio", "unusable bus volume: " + std::to_string(db) + " dB");
        return;
    }
    if (Bus* b = bus(index)) b->volume_db = db;
}

double Mixer::bus_volume_db(int index) const {
    const Bus* b = bus(index);
    return b ? b->volume_db : 0.0;
}

void Mixer::set_bus_mute(int index, bool mute) {
    if (Bus* b = bus(index)) b->mute = mute;
}

bool Mixer::is_bus_muted(int index) const {
    const Bus* b = bus(index);
    return b && b->mute;
}

int Mixer::playback_bus(std::string_view name) const {
    int index = bus_index(name);
    if (index >= 0) return index;
    log_once("audio", "unknown bus " + std::string(name) + ", playing on Master");
    return kMaster;
}

bool Mixer::open_device() {
    if (!device_) device_ = detail::AudioDevice::open(kSampleRate);
    return device_ != nullptr;
}

void Mixer::close_device() {
    device_.reset();
}

float* Mixer::bus_block(int index) {
    Bus* b = bus(index);
    return b ? b->block.data() : nullptr;
}

void Mixer::process_begin(double delta) {
    if (!rendering()) {
        block_frames_ = 0;
        return;
    }
    // Whole output frames per frame; the remainder carries over, so no time is lost.
    frame_fraction_ += delta * kSampleRate;
    // The small margin keeps a sum such as 799.9999999 from being floored to 799. With 480.48
    // frames' worth per step, the blocks are 480, 480 and 481 frames long.
    double whole = std::floor(frame_fraction_ + 1e-6);
    // The margin can round up past the true sum, which would leave a tiny negative remainder.
    frame_fraction_ = std::max(0.0, frame_fraction_ - whole);
    block_frames_ = static_cast<size_t>(whole);
    for (Bus& b : buses_) b.block.assign(block_frames_ * 2, 0.0f);
}

void Mixer::apply_gain(Bus& b, float* samples) {
    float target = b.mute ? 0.0f : static_cast<float>(db_to_linear(b.volume_db));
    float from = b.applied_gain;
    b.applied_gain = target;
    // A change glides over the block instead of jumping, which would click.
    for (size_t i = 0; i < block_frames_; ++i) {
        // Counting from i + 1 makes the last frame reach the target exactly, where the next block
        // starts. Going from 1 to 0 over four frames gives 0.75, 0.5, 0.25 and 0.
        float g = from + (target - from) * static_cast<float>(i + 1) / block_frames_;
        samples[i * 2] *= g;
        samples[i * 2 + 1] *= g;
    }
}

void Mixer::frame_end() {
    if (block_frames_ == 0) {
        // With no block to glide over, the gain follows the settings directly, so rendering that
        // starts later does not begin with a fade from an outdated value.
        for (Bus& b : buses_)
            b.applied_gain = b.mute ? 0.0f : static_cast<float>(db_to_linear(b.volume_db));
        output_.clear();
        return;
    }
    // Every bus sends to one before it, so one pass from the back gathers everything in Master.
    for (int i = bus_count() - 1; i > kMaster; --i) {
        Bus& b = buses_[i];
        apply_gain(b, b.block.data());
        std::vector<float>& into = buses_[b.send].block;
        // Both blocks have the same length, as each was sized from the same frame count. The gain
        // is already applied here, and the receiving bus then applies its own to the sum.
        for (size_t k = 0; k < b.block.size(); ++k) into[k] += b.block[k];
    }
    Bus& master = buses_[kMaster];
    apply_gain(master, master.block.data());
    output_.resize(master.block.size());
    std::transform(master.block.begin(), master.block.end(), output_.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    if (device_) device_->push(output_);
    // Closes the block: block_frames() reports 0 until the next process_begin(), so players add
    // nothing in between.
    block_frames_ = 0;
}

}  // namespace engine
