#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace engine::detail {

/// A lock-free ring of stereo frames between one producer (the frame) and one consumer (the
/// sound device's thread). Neither side ever waits: a full ring drops what does not fit, an
/// empty one gives fewer frames.
class SampleRing {
  public:
    /// Room for `capacity` frames, rounded up to a power of two.
    explicit SampleRing(size_t capacity) {
        size_t frames = 1;
        while (frames < capacity) frames *= 2;
        data_.resize(frames * 2);
        mask_ = frames - 1;
    }

    size_t capacity() const { return mask_ + 1; }
    /// Frames waiting to be read (exact on the consumer's side, a lower bound for the producer).
    size_t available() const {
        return head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_acquire);
    }

    /// Producer: appends up to `frames` frames; returns how many fitted.
    size_t write(const float* stereo, size_t frames) {
        size_t head = head_.load(std::memory_order_relaxed);
        size_t room = capacity() - (head - tail_.load(std::memory_order_acquire));
        size_t n = frames < room ? frames : room;
        for (size_t i = 0; i < n; ++i) {
            size_t at = ((head + i) & mask_) * 2;
            data_[at] = stereo[i * 2];
            data_[at + 1] = stereo[i * 2 + 1];
        }
        head_.store(head + n, std::memory_order_release);
        return n;
    }

    /// Consumer: takes up to `frames` frames; returns how many there were.
    size_t read(float* stereo, size_t frames) {
        size_t tail = tail_.load(std::memory_order_relaxed);
        size_t ready = head_.load(std::memory_order_acquire) - tail;
        size_t n = frames < ready ? frames : ready;
        for (size_t i = 0; i < n; ++i) {
            size_t at = ((tail + i) & mask_) * 2;
            stereo[i * 2] = data_[at];
            stereo[i * 2 + 1] = data_[at + 1];
        }
        tail_.store(tail + n, std::memory_order_release);
        return n;
    }

  private:
    std::vector<float> data_;
    size_t mask_ = 0;
    std::atomic<size_t> head_{0};  // frames ever written
    std::atomic<size_t> tail_{0};  // frames ever read
};

}  // namespace engine::detail
