/*
 * Works out ground outlines, plant groups and start points from plain numbers and text, without
 * touching the scene. The results depend on the input alone, so a level looks the same each time
 * it is built. Input that cannot be used gives an empty result, not an error.
 */
#include "scripts/level_form.h"

#include <charconv>
#include <cmath>

namespace level_form {

namespace {

// A remainder that is never negative, so negative positions pick pictures like positive ones.
int rest(long long a, long long n) {
    // For -3 and 4: -3 % 4 is -3, plus 4 is 1. n must be positive.
    return static_cast<int>(((a % n) + n) % n);
}

std::optional<double> zahl(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double wert = 0.0;
    auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The whole text has to be a number: "12px" is refused.
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) return {};
    if (!std::isfinite(wert)) return {};
    return wert;
}

}  // namespace

SegmentForm segment_form(double von, double bis, double level_end) {
    SegmentForm f;
    f.bank_links = von > 0;
    f.bank_rechts = bis < level_end;
    f.gras = {{f.bank_links ? von + 250 : von, GROUND_Y},
              {f.bank_rechts ? bis - 250 : bis, GROUND_Y}};
    if (f.bank_links) {
        f.erde = {{von + 18, GROUND_BOTTOM}, {von, GROUND_Y + 40}};
        f.kante_links = {{von + 18, GROUND_BOTTOM}, {von, GROUND_Y + 50}};
    } else {
        f.erde = {{von, GROUND_BOTTOM}};
    }
    // Points follow the outline from bottom left over the top to bottom right, so the order of
    // these steps matters.
    f.erde.push_back({f.bank_links ? von + 34 : von, GROUND_Y});
    f.erde.push_back({f.bank_rechts ? bis - 34 : bis, GROUND_Y});
    if (f.bank_rechts) {
        f.erde.push_back({bis, GROUND_Y + 40});
        f.erde.push_back({bis - 18, GROUND_BOTTOM});
        f.kante_rechts = {{bis, GROUND_Y + 50}, {bis - 18, GROUND_BOTTOM}};
    } else {
        f.erde.push_back({bis, GROUND_BOTTOM});
    }
    return f;
}

std::vector<Pflanze> cluster(double x, std::span<const std::string_view> blumen) {
    // Also catches NaN and keeps the cast below within range.
    if (blumen.empty() || !(std::abs(x) < 1e15)) return {};
    // One value per 10 units picks everything: x 1234 gives 123, hence gras_4, gras_2, scale 0.17
    // and, being odd, no second flower.
    const long long s = static_cast<long long>(std::floor(x / 10.0));
    const long long n = static_cast<long long>(blumen.size());
    auto gras = [](long long k) { return "gras_" + std::to_string(1 + rest(k, 4)); };
    std::vector<Pflanze> p = {
        {gras(s), x - 34, 0.14},
        {std::string(blumen[rest(s, n)]), x, 0.17 + rest(s, 3) * 0.015},
        {gras(s + 2), x + 36, 0.13},
    };
    if (rest(s, 2) == 0) p.push_back({std::string(blumen[rest(s + 2, n)]), x + 66, 0.14});
    return p;
}

std::optional<Vec2> start_punkt(std::string_view text) {
    size_t komma = text.find(',');
    if (komma == std::string_view::npos) return {};
    auto x = zahl(text.substr(0, komma));
    auto y = zahl(text.substr(komma + 1));
    if (!x || !y) return {};
    return Vec2{*x, *y};
}

}  // namespace level_form
