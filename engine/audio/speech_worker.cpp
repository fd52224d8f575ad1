/*
 * Runs espeak-ng on a thread of its own and hands the sound over in chunks. start() leaves a job
 * and wakes run(), which calls synthesise(); the library calls back into on_samples, append()
 * stores the chunk, and take() empties the buffer for the player. mutex_ guards the job and the
 * buffer, while the atomic wanted_ tells a running synthesis to give up. The process-wide
 * synth_mutex() is held for a whole synthesis, so start(), cancel() and take() stay clear of it.
 */
#include "engine/audio/speech_worker.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>
#include <string_view>

#include "engine/core/log.h"

namespace engine::detail {

namespace {

// The synthesiser is one per process and not reentrant: one synthesis at a time.
std::mutex& synth_mutex() {
    static std::mutex mutex;
    return mutex;
}

struct CallbackContext {
    SpeechWorker* worker;
    uint64_t id;
};

// The library passes back the pointer given to espeak_Synth; returning 1 makes it abort the
// synthesis.
int on_samples(short* samples, int count, espeak_EVENT* events) {
    auto* context = static_cast<CallbackContext*>(events->user_data);
    return context->worker->append(context->id, samples, count) ? 0 : 1;
}

// A voice's languages: a priority byte and a name, repeated, ended by a zero priority.
std::vector<Voice> voices_of(const espeak_VOICE& v) {
    std::vector<Voice> out;
    // strlen + 2 steps over the priority byte, the name and its ending zero: for "de" that is 2 +
    // 2 = 4 bytes.
    for (const char* p = v.languages; p && *p; p += std::strlen(p + 1) + 2)
        out.push_back({.name = v.name, .id = v.identifier, .language = p + 1});
    return out;
}

SynthInfo start_synth() {
    SynthInfo info;
    std::lock_guard lock(synth_mutex());
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 50, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        log_error("speech", "no speech synthesis: the espeak-ng data is missing");
        return info;
    }
    espeak_SetSynthCallback(on_samples);
    info.sample_rate = rate;
    for (const espeak_VOICE** v = espeak_ListVoices(nullptr); v && *v; ++v) {
        // MBROLA voices need a separate program and voice files that the game does not ship.
        if (std::string_view((*v)->identifier).starts_with("mb/")) continue;
        for (Voice& voice : voices_of(**v)) info.voices.push_back(std::move(voice));
    }
    return info;
}

}  // namespace

const SynthInfo& synth_info() {
    static const SynthInfo info = start_synth();
    return info;
}

SpeechWorker::SpeechWorker() : thread_([this] { run(); }) {}

SpeechWorker::~SpeechWorker() {
    // Cleared before the join, so that a running synthesis stops at its next chunk and is not
    // waited out.
    wanted_ = 0;
    {
        // Setting the flag under the lock keeps the worker from missing the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SpeechWorker::start(uint64_t id, std::string text, std::string voice_id) {
    {
        // Job, buffer and ids change under one lock, so take() and append() cannot pair the new id
        // with old samples.
        std::lock_guard lock(mutex_);
        pending_ = Job{id, std::move(text), std::move(voice_id)};
        ready_.clear();
        ready_id_ = id;
        ready_done_ = false;
        wanted_ = id;
    }
    wake_.notify_one();
}

void SpeechWorker::cancel() {
    wanted_ = 0;
    std::lock_guard lock(mutex_);
    pending_.reset();
    ready_.clear();
    ready_id_ = 0;
}

bool SpeechWorker::take(uint64_t id, std::vector<float>& out) {
    std::lock_guard lock(mutex_);
    if (ready_id_ != id) return true;  // dropped: nothing more will come
    out.insert(out.end(), ready_.begin(), ready_.end());
    ready_.clear();
    return ready_done_;
}

bool SpeechWorker::append(uint64_t id, const short* samples, int count) {
    // A quick way out without the lock. The test of ready_id_ below decides, since start() or
    // cancel() may come in between.
    if (wanted_ != id) return false;
    std::lock_guard lock(mutex_);
    if (ready_id_ != id) return false;
    // Scales 16-bit samples to -1..1, so 16384 becomes 0.5. A null chunk adds nothing and lets the
    // synthesis go on.
    for (int i = 0; samples && i < count; ++i) ready_.push_back(samples[i] / 32768.0f);
    return true;
}

void SpeechWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || pending_; });
            if (quit_) return;
            job = std::move(*pending_);
            pending_.reset();
        }
        // mutex_ must be free here, because append() locks it on this same thread from within the
        // callback.
        synthesise(job);
        std::lock_guard lock(mutex_);
        // Also reached when the voice did not load, so the player finishes instead of waiting for
        // samples.
        if (ready_id_ == job.id) ready_done_ = true;
    }
}

void SpeechWorker::synthesise(const Job& job) {
    std::lock_guard lock(synth_mutex());
    // The utterance may have been dropped while this thread waited for the synthesiser.
    if (wanted_ != job.id) return;
    if (espeak_SetVoiceByName(job.voice_id.c_str()) != EE_OK) {
        log_once("speech", "cannot load voice " + job.voice_id);
        return;
    }
    // May live on the stack: in synchronous mode espeak_Synth returns only after its last
    // callback.
    CallbackContext context{this, job.id};
    // Plain UTF-8 text: no markup, no phoneme input.
    espeak_Synth(job.text.c_str(), job.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                 nullptr, &context);
}

}  // namespace engine::detail
