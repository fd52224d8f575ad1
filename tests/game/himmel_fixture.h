#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/text_item.h"
#include "tests/game/level_fixture.h"

namespace level_test {

/// A sky level L played headless from just after its opening of `zeilen` lines.
template <class L>
class HimmelTest : public LevelTest {
  protected:
    HimmelTest(std::string szene, int zeilen) : szene_(std::move(szene)), zeilen_(zeilen) {}

    L* baue_level() {
        auto* l = static_cast<L*>(tree().set_scene_now(std::make_unique<L>(), szene_));
        bild(40);
        for (int i = 0; i < zeilen_; ++i) weiter();
        bild(20);
        EXPECT_FALSE(l->_busy);
        return l;
    }
    /// She stands still at wo and may move again.
    Wimsel& frei(L& l, Vec2 wo) {
        l._wimsel->frozen = false;
        l._wimsel->set_position(wo);
        l._wimsel->velocity = {};
        return *l._wimsel;
    }
    /// Runs frames until bedingung holds, at most `bilder`.
    template <class F>
    bool bis(F bedingung, int bilder = 600) {
        for (int i = 0; i < bilder; ++i) {
            bild();
            if (bedingung()) return true;
        }
        return false;
    }
    /// The end card's text, empty while it is not shown.
    static std::string endkarte(const Level& l) {
        const engine::Node* karte = l.find_child("Endkarte");
        std::function<std::string(const engine::Node&)> suche = [&](const engine::Node& n) {
            if (auto* t = dynamic_cast<const engine::TextItem*>(&n)) return t->text();
            for (const auto& kind : n.children())
                if (std::string text = suche(*kind); !text.empty()) return text;
            return std::string();
        };
        return karte ? suche(*karte) : std::string();
    }

  private:
    std::string szene_;
    int zeilen_;
};

}  // namespace level_test
