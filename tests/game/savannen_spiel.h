#pragma once

#include <memory>
#include <string>

#include "tests/game/level_fixture.h"

namespace level_test {

/// A level of class L played headless from just after its introduction, with a few moves of
/// a player: put her somewhere, run frames until something holds, confirm every halting line.
template <class L>
class SavannenSpiel : public LevelTest {
  protected:
    L* baue_level(std::string szene) {
        auto* l = static_cast<L*>(tree().set_scene_now(std::make_unique<L>(), std::move(szene)));
        gespraech(*l);
        return l;
    }
    Wimsel& hin(Level& l, Vec2 wo) {
        l._wimsel->set_position(wo);
        l._wimsel->velocity = {};
        return *l._wimsel;
    }
    template <class F>
    bool bis(F bedingung, int bilder = 600) {
        for (int i = 0; i < bilder; ++i) {
            bild();
            if (bedingung()) return true;
        }
        return false;
    }
    /// Confirms every halting line until the running story step has ended.
    void gespraech(Level& l, int bilder = 1500) {
        for (int i = 0; i < bilder && (l._busy || i < 2); ++i) {
            bild();
            if (l._dialog->is_open() && !im_dialog(l).empty()) weiter();
        }
        ASSERT_FALSE(l._busy);
    }
    /// Confirms every halting line until the level is finished.
    void bis_zum_ende(Level& l, int bilder = 3000) {
        for (int i = 0; i < bilder && !l.finished; ++i) {
            bild();
            if (l._dialog->is_open() && !im_dialog(l).empty()) weiter();
        }
    }
};

}  // namespace level_test
