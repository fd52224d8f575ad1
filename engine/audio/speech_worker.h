#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/speech.h"

namespace engine::detail {

/// What the speech synthesiser of this process offers, read once on first use.
struct SynthInfo {
    int sample_rate = 0;  // 0: no synthesiser
    std::vector<Voice> voices;
};
const SynthInfo& synth_info();

/// A thread that synthesises one utterance at a time into a buffer that the frame takes from.
/// Asking for a new utterance or cancelling never waits for the synthesiser: the running
/// synthesis sees the change at its next chunk (a few milliseconds of work) and gives up.
class SpeechWorker {
  public:
    SpeechWorker();
    /// Cancels what runs and waits for the thread, which gives up at its next chunk.
    ~SpeechWorker();
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;

    /// Starts utterance `id` (ids grow); any other utterance is dropped.
    void start(uint64_t id, std::string text, std::string voice_id);
    void cancel();
    /// Appends the samples of utterance `id` made so far to `out` (mono, synth_info's rate);
    /// true once its synthesis is complete.
    bool take(uint64_t id, std::vector<float>& out);
    /// Called by the synthesiser on the worker thread with the next chunk; false stops it.
    bool append(uint64_t id, const short* samples, int count);

  private:
    struct Job {
        uint64_t id = 0;
        std::string text;
        std::string voice_id;
    };

    void run();
    void synthesise(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    std::vector<float> ready_;
    uint64_t ready_id_ = 0;
    bool ready_done_ = false;
    bool quit_ = false;
    std::atomic<uint64_t> wanted_{
        0};  // the utterance still wanted; the synthesis of any other stops
    std::thread thread_;
};

}  // namespace engine::detail
