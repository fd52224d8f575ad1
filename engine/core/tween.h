#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {

/// Frame deltas of 1/60 s do not add up exactly; a tweener this close to its end is done.
inline constexpr double kTweenEpsilon = 1e-9;

/// One part of a tween: a property change, a method call over time, a pause or a callback.
class Tweener {
public:
    virtual ~Tweener() = default;
    /// Advances by `delta`; leaves in `delta` the time not used. False once finished.
    virtual bool step(double& delta) = 0;
    /// Starts (again, when the tween loops).
    virtual void start() { elapsed_ = 0.0; }
    /// False when the object it changes is gone; the tween then stops.
    virtual bool target_alive() const { return true; }

protected:
    double elapsed_ = 0.0;
};

namespace detail {
inline double tween_lerp(double a, double b, double t) { return a + (b - a) * t; }
inline Vec2 tween_lerp(Vec2 a, Vec2 b, double t) { return a.lerp(b, t); }
inline Color tween_lerp(Color a, Color b, double t) { return a.lerp(b, static_cast<float>(t)); }
}  // namespace detail

/// Changes a value from its value at the start (or `from`) to a final value over a duration.
template <class T>
class PropertyTweener : public Tweener {
public:
    PropertyTweener(std::function<T()> get, std::function<void(const T&)> set, T to, double duration,
                    Trans trans, Ease ease, std::shared_ptr<detail::Anchor> target)
        : get_(std::move(get)), set_(std::move(set)), to_(to), duration_(duration), trans_(trans),
          ease_(ease), target_(std::move(target)) {}

    PropertyTweener& from(T value) { from_ = value; return *this; }
    PropertyTweener& from_current() { from_.reset(); return *this; }
    /// The final value is added to the start value.
    PropertyTweener& as_relative() { relative_ = true; return *this; }
    PropertyTweener& set_delay(double s) { delay_ = s; return *this; }
    PropertyTweener& set_trans(Trans t) { trans_ = t; return *this; }
    PropertyTweener& set_ease(Ease e) { ease_ = e; return *this; }

    void start() override {
        Tweener::start();
        started_ = false;
    }
    bool target_alive() const override { return !target_ || target_->node; }
    bool step(double& delta) override {
        elapsed_ += delta;
        if (elapsed_ < delay_ - kTweenEpsilon) {
            delta = 0;
            return true;
        }
        if (!started_) {
            start_ = from_ ? *from_ : get_();
            end_ = relative_ ? start_ + to_ : to_;
            started_ = true;
        }
        double t = elapsed_ - delay_;
        if (t >= duration_ - kTweenEpsilon) {
            set_(end_);
            delta = std::max(0.0, t - duration_);
            return false;
        }
        set_(detail::tween_lerp(start_, end_, ease(trans_, ease_, t / duration_)));
        delta = 0;
        return true;
    }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T to_;
    T start_{};
    T end_{};
    std::optional<T> from_;
    double duration_;
    double delay_ = 0.0;
    Trans trans_;
    Ease ease_;
    bool relative_ = false;
    bool started_ = false;
    std::shared_ptr<detail::Anchor> target_;
};

/// A sequence of steps; each step is one or more tweeners running side by side. Bound to a node:
/// it advances only while that node can process and dies with it. Made by Node::create_tween.
class Tween {
public:
    Signal<> finished;

    /// Every following tweener joins the step before it (until chain()).
    Tween& set_parallel(bool parallel = true) { parallel_ = parallel; return *this; }
    /// The next tweener joins the step before it.
    Tween& parallel() { join_next_ = true; return *this; }
    /// The next tweener starts a new step, also in parallel mode.
    Tween& chain() { chain_next_ = true; return *this; }
    /// Runs the whole sequence this many times; 0 repeats for ever.
    Tween& set_loops(int loops = 0) { loops_ = loops; return *this; }
    /// The default curve for tweeners added after this call.
    Tween& set_trans(Trans t) { trans_ = t; return *this; }
    Tween& set_ease(Ease e) { ease_ = e; return *this; }

    /// Tweens a property of `node` through its getter and setter (member pointers or callables).
    template <class N, class T, class G, class S>
    PropertyTweener<T>& tween_property(N* node, G getter, S setter, T to, double duration) {
        Handle<N> h(node);
        auto get = [h, getter]() -> T { return h ? static_cast<T>(std::invoke(getter, *h.get())) : T{}; };
        auto set = [h, setter](const T& v) {
            if (h) std::invoke(setter, *h.get(), v);
        };
        auto t = std::make_unique<PropertyTweener<T>>(get, set, to, duration, trans_, ease_,
                                                      NodeAccess::anchor(*node));
        return static_cast<PropertyTweener<T>&>(add(std::move(t)));
    }
    /// Calls `fn` with a value moving from `from` to `to` over the duration.
    template <class T>
    PropertyTweener<T>& tween_method(std::function<void(const T&)> fn, T from, T to, double duration) {
        auto t = std::make_unique<PropertyTweener<T>>([from] { return from; }, std::move(fn), to,
                                                      duration, trans_, ease_, nullptr);
        t->from(from);
        return static_cast<PropertyTweener<T>&>(add(std::move(t)));
    }
    /// A pause of `seconds` in the sequence.
    Tweener& tween_interval(double seconds);
    /// Calls `fn` once when the sequence reaches it.
    Tweener& tween_callback(std::function<void()> fn, double delay = 0.0);

    /// Stops at once; `finished` is not emitted.
    void kill() { running_ = false; }
    bool is_running() const { return running_; }
    /// Advances by delta; false once the tween has finished or was killed.
    bool step(double delta);

    auto operator co_await() { return finished.operator co_await(); }

private:
    Tweener& add(std::unique_ptr<Tweener> t);
    void start_step();

    std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
    size_t current_ = 0;
    int loops_ = 1;
    int loops_done_ = 0;
    double loop_time_ = 0.0;
    Trans trans_ = Trans::Linear;
    Ease ease_ = Ease::InOut;
    bool parallel_ = false;
    bool join_next_ = false;
    bool chain_next_ = false;
    bool started_ = false;
    bool running_ = true;
};

}  // namespace engine
