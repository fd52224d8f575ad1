#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace engine {

class Mixer;

/// Plays a stream on a bus. It is a node: it advances with the frames it gets, so it pauses with
/// the tree like any pausable node, and its position, `is_playing` and `finished` follow game time
/// only, whether or not a sound device exists.
class AudioPlayer : public Node {
  public:
    /// Emitted when the stream has played to its end (not on stop).
    Signal<> finished;

    AudioPlayer() : Node("AudioPlayer") {}
    explicit AudioPlayer(std::string name) : Node(std::move(name)) {}

    /// Sets what to play; a playing player stops.
    void set_stream(std::shared_ptr<const AudioStream> stream);
    const std::shared_ptr<const AudioStream>& stream() const { return stream_; }
    /// The bus by name, looked up while playing (buses may come later); an unknown name plays on
    /// Master and is reported once.
    void set_bus(std::string name) { bus_ = std::move(name); }
    const std::string& bus() const { return bus_; }
    /// Playback speed factor: 2 plays twice as fast and an octave higher. Must be above 0.
    void set_pitch(double factor);
    double pitch() const { return pitch_; }

    /// Plays from `from_seconds` into the stream; false (and nothing plays) without a stream.
    bool play(double from_seconds = 0.0);
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }
    /// Seconds into the stream.
    double position() const { return position_; }
    /// The stream's length in seconds at normal speed; 0 without a stream.
    double length() const { return stream_ ? stream_->length() : 0.0; }

  protected:
    void enter_tree() override;
    void process(double delta) override;

  private:
    void render(double from, double seconds);

    std::shared_ptr<const AudioStream> stream_;
    std::string bus_ = "Master";
    double pitch_ = 1.0;
    double position_ = 0.0;
    bool playing_ = false;
    Mixer* mixer_ = nullptr;  // the tree's; services outlive the nodes
};

}  // namespace engine
