#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace engine {

class Mixer;
class SceneTree;
namespace detail {
class SpeechWorker;
}

/// A voice of the speech synthesiser.
struct Voice {
    std::string name;      // "German"
    std::string id;        // what speak() takes
    std::string language;  // the language it was listed for ("de")
};

/// Speech synthesis (espeak-ng) played through the mixer on "Master". Text is synthesised on a
/// worker thread and played as it arrives, so speaking never stalls the frame; stopping is
/// immediate. Speech plays on while the tree is paused: it belongs to no node. Its timing
/// follows the worker and is not deterministic.
class Speech : public Service {
  public:
    explicit Speech(Mixer& mixer);
    ~Speech() override;

    /// The tree's speech, added (after the mixer) on first use.
    static Speech& of(SceneTree& tree);

    /// The voices for a language code ("de"), the best match first: voices of exactly that
    /// language before its regional variants. Empty when there is none, said once on stderr.
    static std::vector<Voice> voices(std::string_view language);

    /// Speaks plain UTF-8 text (never markup or phonemes) with a voice from voices(), cutting off
    /// what was being spoken. False when nothing will be spoken: empty text, an unknown voice, or
    /// no synthesiser.
    bool speak(std::string_view text, std::string_view voice_id);
    /// Stops at once, also a synthesis still running.
    void stop();
    /// From speak() until the last sample has played (or stop()).
    bool is_speaking() const { return utterance_ != 0; }

    void process_begin(double delta) override;

  private:
    Mixer& mixer_;
    std::unique_ptr<detail::SpeechWorker> worker_;  // started by the first speak()
    uint64_t last_id_ = 0;
    uint64_t utterance_ = 0;  // 0: silent
    std::vector<float> samples_;
    double position_ = 0.0;  // in samples of the synthesiser's rate
};

}  // namespace engine
