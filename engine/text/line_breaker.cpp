/*
 * Fills lines greedily. break_lines cuts the paragraph into alternating runs of spaces and words
 * and feeds them in order to a Breaker, which keeps one open line and closes it when the next word
 * or cluster does not fit. finish comes last, since it adds the open line and moves the result
 * out. The spans follow each other without gaps, so each glyph lands in exactly one line.
 */
#include "engine/text/line_breaker.h"

namespace engine::detail {

namespace {

// Slack for rounding in the sums of advances.
constexpr double kEpsilon = 1e-6;

class Breaker {
  public:
    Breaker(const std::vector<ShapedGlyph>& glyphs, double max_width)
        : glyphs_(glyphs), max_(max_width) {}

    // Adds glyphs [begin, end), a word without spaces.
    void add_word(std::size_t begin, std::size_t end) {
        double w = advance(begin, end);
        // With a limit of 100 and the pen at 65, a word of 40 starts a new line. A line that holds
        // only spaces so far is not closed.
        if (content_ > 0.0 && pen_ + w > max_ + kEpsilon) close(begin);
        if (pen_ + w <= max_ + kEpsilon) {
            pen_ += w;
            content_ = pen_;
            return;
        }
        split_word(begin, end);
    }
    // Spaces move the pen but not content_, so trailing ones may hang over the edge and do not
    // count in the width.
    void add_spaces(std::size_t begin, std::size_t end) { pen_ += advance(begin, end); }
    std::vector<LineSpan> finish(std::size_t end) {
        lines_.push_back({line_begin_, end, content_});
        return std::move(lines_);
    }

  private:
    double advance(std::size_t begin, std::size_t end) const {
        double w = 0.0;
        for (std::size_t i = begin; i < end; ++i) w += glyphs_[i].advance;
        return w;
    }
    std::size_t cluster_end(std::size_t i, std::size_t end) const {
        std::size_t j = i + 1;
        while (j < end && glyphs_[j].cluster == glyphs_[i].cluster) ++j;
        return j;
    }
    // A word wider than the line: as many clusters per line as fit, at least one.
    void split_word(std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end;) {
            std::size_t next = cluster_end(i, end);
            double w = advance(i, next);
            // An empty line takes its first cluster however wide, so the loop always moves on.
            if (content_ > 0.0 && pen_ + w > max_ + kEpsilon) close(i);
            pen_ += w;
            content_ = pen_;
            i = next;
        }
    }
    void close(std::size_t next_begin) {
        lines_.push_back({line_begin_, next_begin, content_});
        line_begin_ = next_begin;
        pen_ = 0.0;
        content_ = 0.0;
    }

    const std::vector<ShapedGlyph>& glyphs_;
    double max_;
    std::vector<LineSpan> lines_;
    std::size_t line_begin_ = 0;
    double pen_ = 0.0;
    double content_ = 0.0;
};

}  // namespace

std::vector<LineSpan> break_lines(const std::vector<ShapedGlyph>& glyphs,
                                  const std::vector<bool>& is_space, double max_width) {
    // 1e300 stands in for no limit; a NaN width ends up here too.
    Breaker breaker(glyphs, max_width > 0.0 ? max_width : 1e300);
    std::size_t i = 0;
    while (i < glyphs.size()) {
        std::size_t j = i;
        while (j < glyphs.size() && is_space[j] == is_space[i]) ++j;
        if (is_space[i]) {
            breaker.add_spaces(i, j);
        } else {
            breaker.add_word(i, j);
        }
        i = j;
    }
    return breaker.finish(glyphs.size());
}

}  // namespace engine::detail
