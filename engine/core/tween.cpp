/*
 * Advances a tween through its steps, each a group of tweeners running side by side. The tween_
 * calls end in add(), which decides whether a tweener joins the last step or opens a new one.
 * step() offers the frame's time to each tweener of the current step, and the smallest unused part
 * flows on to the next, so one long frame can cross several steps or loops.
 */
#include "engine/core/tween.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

class IntervalTweener : public Tweener {
public:
    explicit IntervalTweener(double duration) : duration_(duration) {}
    bool step(double& delta) override {
        elapsed_ += delta;
        if (elapsed_ < duration_ - kTweenEpsilon) {
            delta = 0;
            return true;
        }
        delta = std::max(0.0, elapsed_ - duration_);
        return false;
    }

private:
    double duration_;
};

class CallbackTweener : public Tweener {
public:
    CallbackTweener(std::function<void()> fn, double delay) : fn_(std::move(fn)), delay_(delay) {}
    void start() override {
        Tweener::start();
        called_ = false;
    }
    bool step(double& delta) override {
        // In a parallel step a callback that has run is still stepped until its neighbours finish;
        // leaving delta whole lets them decide the leftover.
        if (called_) return false;
        elapsed_ += delta;
        if (elapsed_ < delay_ - kTweenEpsilon) {
            delta = 0;
            return true;
        }
        delta = std::max(0.0, elapsed_ - delay_);
        called_ = true;
        fn_();
        return false;
    }

private:
    std::function<void()> fn_;
    double delay_;
    bool called_ = false;
};

}  // namespace

Tweener& Tween::tween_interval(double seconds) { return add(std::make_unique<IntervalTweener>(seconds)); }

Tweener& Tween::tween_callback(std::function<void()> fn, double delay) {
    return add(std::make_unique<CallbackTweener>(std::move(fn), delay));
}

Tweener& Tween::add(std::unique_ptr<Tweener> t) {
    // An empty tween has no step to join, and chain() beats both parallel modes: set_parallel(),
    // A, B, chain(), C gives {A, B}, {C}.
    bool join = !steps_.empty() && !chain_next_ && (parallel_ || join_next_);
    join_next_ = chain_next_ = false;
    if (!join) steps_.emplace_back();
    steps_.back().push_back(std::move(t));
    return *steps_.back().back();
}

void Tween::start_step() {
    for (auto& t : steps_[current_]) t->start();
}

bool Tween::step(double delta) {
    if (!running_) return false;
    if (!started_) {
        if (steps_.empty()) {
            running_ = false;
            finished.emit();
            return false;
        }
        started_ = true;
        current_ = 0;
        start_step();
    }
    double remaining = delta;
    // A step that ends partway hands its unused time to the next step.
    while (running_) {
        bool active = false;
        // Starts at the full remaining time as a cap: a tweener that ended frames ago reports all
        // the time since its end, which can exceed this frame's delta.
        double left = remaining;
        for (auto& t : steps_[current_]) {
            if (!t->target_alive()) {
                running_ = false;
                return false;
            }
            double d = remaining;
            active = t->step(d) || active;
            left = std::min(left, d);
        }
        loop_time_ += remaining - left;
        remaining = left;
        if (active) break;
        if (++current_ < steps_.size()) {
            start_step();
            continue;
        }
        ++loops_done_;
        if (loops_ > 0 && loops_done_ >= loops_) {
            running_ = false;
            finished.emit();
            return false;
        }
        // With endless loops, a pass that used no time would spin here for ever, as remaining
        // never shrinks.
        if (loop_time_ <= 0.0) {
            log_error("core", "endless tween loop without duration stopped");
            running_ = false;
            return false;
        }
        loop_time_ = 0.0;
        current_ = 0;
        start_step();
        if (remaining <= 0.0) break;
    }
    return running_;
}

}  // namespace engine
