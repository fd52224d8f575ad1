/*
 * Times text at three depths: layout alone, layout with glyphs already in the atlas, and layout
 * with an empty atlas. All three go through the same fixed set of labels, so their results can be
 * compared. The difference between warm and cold is the cost of filling the atlas, and that
 * between layout alone and warm is mainly the cost of making quads.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/io/paths.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace {

// The outline stands apart from the settings because the layout does not take it; it is passed to
// the atlas when the quads are made.
struct Label {
    engine::Font font;
    std::string text;
    engine::TextSettings settings;
    double outline = 0.0;
};

// 40 labels of 20-60 characters as a screen of the game shows them: HUD counters and hints with
// outlines, dialogue and menu notes wrapped, headings and buttons, at sizes 13 to 104.
const std::vector<Label>& labels() {
    // Built on the first call and kept for the whole process, so whichever caller comes first
    // loads the fonts. The resource folder must be set before the first load.
    static const std::vector<Label> all = [] {
        engine::Paths::set_resources(WIMSEL_BENCH_RESOURCES);
        engine::Font title = engine::Font::load("fonts/Fredoka.ttf").with_weight(600);
        engine::Font text = engine::Font::load("fonts/Andika-Regular.ttf");
        engine::Font bold = engine::Font::load("fonts/Andika-Bold.ttf");
        engine::Font hand = engine::Font::load("fonts/PlaypenSans.ttf").with_weight(470);
        const char* lines[] = {
            "Menü: Esc oder Start – weiter ●",
            "Wimsel flattert über die Wiese und sucht Pips.",
            "„Schau mal!“, ruft sie. Die Blumen sind groß und bunt.",
            "Überall summen Bienen, Äpfel hängen an den Bäumen.",
            "Grüße aus dem Wald, von Murmi und Liora!",
            "Du hast 3 von 5 Seiten gefunden.",
            "Heute habe ich mit Murmi einen Tunnel gegraben.",
            "Weiterspielen: Am Waldrand",
        };
        const double sizes[] = {13, 15, 19, 21, 22, 26, 30, 32, 50, 104};
        std::vector<Label> out;
        for (int i = 0; i < 40; ++i) {
            Label l;
            // Font, line and size step at different rates. Since 8 and 10 first meet again at 40,
            // no pair of line and size repeats. For i = 13: the second font, lines[5], size 21, no
            // wrapping.
            int kind = i % 4;
            l.font = kind == 0 ? title : kind == 1 ? text : kind == 2 ? bold : hand;
            l.text = lines[i % 8];
            l.settings.size = sizes[i % 10];
            if (i % 3 == 0) {
                l.settings.width = 560;
                l.settings.wrap = true;
                l.settings.line_spacing = -3;
            }
            if (i % 5 == 0) l.outline = l.settings.size < 40 ? 8 : 18;
            out.push_back(l);
        }
        return out;
    }();
    return all;
}

// Runs the labels through layout and atlas and returns the number of quads. The atlas passed in
// decides what is measured: an empty one has to rasterise, a filled one only looks up.
std::size_t lay_out_and_rasterise(engine::GlyphAtlas& atlas,
                                  std::vector<engine::GlyphQuad>& quads) {
    // append_quads adds to the list, so without this it would grow with every iteration. Clearing
    // keeps the memory for the next round.
    quads.clear();
    for (const Label& l : labels()) {
        engine::TextLayout layout(l.font, l.text, l.settings);
        atlas.append_quads(layout, l.outline, quads);
    }
    return quads.size();
}

// A fresh atlas every time: every glyph is rasterised and packed anew.
void BM_Text40LabelsColdCache(benchmark::State& state) {
    std::vector<engine::GlyphQuad> quads;
    for (auto _ : state) {
        engine::GlyphAtlas atlas;
        benchmark::DoNotOptimize(lay_out_and_rasterise(atlas, quads));
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_Text40LabelsColdCache)->Unit(benchmark::kMillisecond);

// The steady state of a frame that rebuilds its labels: shaping and wrapping, glyphs cached.
void BM_Text40LabelsWarmCache(benchmark::State& state) {
    engine::GlyphAtlas atlas;
    std::vector<engine::GlyphQuad> quads;
    // Fills the atlas, and builds the labels if need be, before the timing starts.
    lay_out_and_rasterise(atlas, quads);
    for (auto _ : state) benchmark::DoNotOptimize(lay_out_and_rasterise(atlas, quads));
    state.counters["pages"] = atlas.page_count();
}
BENCHMARK(BM_Text40LabelsWarmCache)->Unit(benchmark::kMicrosecond);

// Measuring only, as a layout container does.
void BM_Text40LabelsLayoutOnly(benchmark::State& state) {
    for (auto _ : state) {
        double h = 0;
        for (const Label& l : labels())
            h += engine::TextLayout(l.font, l.text, l.settings).size().y;
        // Using the summed heights keeps the compiler from dropping the layouts as unused work.
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BM_Text40LabelsLayoutOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
