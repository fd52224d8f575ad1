/*
 * Turns text into sound in the mixer's master block. speak() hands the text to the worker under a
 * fresh id, and process_begin then collects the finished samples, resamples them into the current
 * block and moves the play position on. The samples stay in samples_ until stop(), which also runs
 * at the start of speak() and after the last sample has played.
 */
#include "engine/audio/speech.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/audio/resample.h"
#include "engine/audio/speech_worker.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace engine {

Speech::Speech(Mixer& mixer) : mixer_(mixer) {}

Speech::~Speech() = default;

Speech& Speech::of(SceneTree& tree) {
    if (Speech* speech = tree.service<Speech>()) return *speech;
    // The mixer comes first among the services, so its block is open when speech adds to it.
    Mixer& mixer = Mixer::of(tree);
    return *tree.add_service(std::make_unique<Speech>(mixer));
}

std::vector<Voice> Speech::voices(std::string_view language) {
    std::vector<Voice> exact;
    std::vector<Voice> regional;
    // The hyphen keeps "de" from matching a longer code that merely starts with the same letters,
    // while "de-at" still counts as regional.
    std::string prefix = std::string(language) + "-";
    for (const Voice& v : detail::synth_info().voices) {
        if (v.language == language)
            exact.push_back(v);
        else if (v.language.starts_with(prefix))
            regional.push_back(v);
    }
    exact.insert(exact.end(), regional.begin(), regional.end());
    if (exact.empty()) log_once("speech", "no voice for language " + std::string(language));
    return exact;
}

bool Speech::speak(std::string_view text, std::string_view voice_id) {
    stop();
    const detail::SynthInfo& info = detail::synth_info();
    if (info.sample_rate == 0 || text.empty()) return false;
    bool known = std::any_of(info.voices.begin(), info.voices.end(),
                             [&](const Voice& v) { return v.id == voice_id; });
    if (!known) {
        log_once("speech", "unknown voice " + std::string(voice_id));
        return false;
    }
    if (!worker_) worker_ = std::make_unique<detail::SpeechWorker>();
    // Ids start at 1, which leaves 0 free for silence, and a new one lets the worker tell late
    // chunks of the previous utterance apart.
    utterance_ = ++last_id_;
    worker_->start(utterance_, std::string(text), std::string(voice_id));
    return true;
}

void Speech::stop() {
    if (worker_) worker_->cancel();
    utterance_ = 0;
    samples_.clear();
    position_ = 0.0;
}

void Speech::process_begin(double delta) {
    if (utterance_ == 0) return;
    // The flag and the samples come from one locked call, so once complete is true, samples_ holds
    // the whole utterance and its size is the true end.
    bool complete = worker_->take(utterance_, samples_);
    double rate = detail::synth_info().sample_rate;
    double available = static_cast<double>(samples_.size());
    // Playing never runs ahead of the synthesis; on a slow machine it waits for the next chunk.
    double advance = std::min(delta * rate, available - position_);
    size_t frames = mixer_.block_frames();
    if (frames > 0 && advance > 0.0) {
        double step = rate / Mixer::kSampleRate;
        // Rounded up so that the output covers the whole advance: advance 100.2 at step 0.5 is
        // 200.4, so 201 frames.
        size_t wanted = std::min(frames, static_cast<size_t>(std::ceil(advance / step)));
        detail::mix_resampled(samples_.data(), samples_.size(), 1, position_, step,
                              mixer_.bus_block(Mixer::kMaster), wanted, 1.0f);
    }
    // Moves by time and not by frames written, so an utterance also runs to its end while the
    // mixer has no block to fill.
    position_ += std::max(advance, 0.0);
    if (complete && position_ >= available) stop();
}

}  // namespace engine
