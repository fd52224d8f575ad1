/*
 * Drives a level without a player and ends the program with a verdict. The physics step times the
 * jumps and lets go of their actions, while the frame step confirms dialog lines and watches for
 * the finish, a standstill or the time limit. Both stop once a result has been printed. `setup`
 * must come before the first step, with a level and a heroine that exist; the dialog may be null.
 */
#include "tools/autotest.h"

#include <cstdio>

#include "engine/core/scene_tree.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "scripts/dialog.h"
#include "scripts/wimsel.h"

void Autotest::setup(Level* level, Wimsel* wimsel, Dialog* dialog) {
    level_ = level;
    wimsel_ = wimsel;
    dialog_ = dialog;
    spruenge_ = level->autotest_spruenge();
    bestes_x_ = wimsel->position().x;
}

void Autotest::ready() {
    engine::Input::of(*this).action_press("rechts");
}

void Autotest::physics_process(double delta) {
    if (!wimsel_ || gemeldet_) return;
    engine::Input& input = engine::Input::of(*this);
    // The hold time runs down only while an action is held.
    if (!gehalten_.empty() && (halten_ -= delta) <= 0) {
        input.action_release(gehalten_);
        gehalten_.clear();
    }
    // A jump pressed while she is held (a landing, a talk) would be lost.
    if (!wimsel_->frozen) springen();
}

// The next jump once she reaches its x. After a fall back to a checkpoint the jumps behind her
// come again.
void Autotest::springen() {
    const double x = wimsel_->position().x;
    // More than 100 px behind the last jump counts as a fall. With that jump at 1000, x = 899
    // restarts the search and x = 900 does not. The search needs the jumps in ascending x.
    if (naechster_ > 0 && x < spruenge_[naechster_ - 1].x - 100) {
        naechster_ = 0;
        while (naechster_ < spruenge_.size() && spruenge_[naechster_].x < x) ++naechster_;
    }
    // A jump that comes due during another's hold waits for the release.
    if (naechster_ >= spruenge_.size() || x < spruenge_[naechster_].x || !gehalten_.empty()) return;
    const Sprung& s = spruenge_[naechster_++];
    gehalten_ = s.aktion;
    halten_ = s.sekunden;
    engine::Input::of(*this).action_press(gehalten_);
}

// The dialog box takes "weiter" from the event stream, so the press goes there, and is let go
// in the next frame.
void Autotest::bestaetigen(double delta) {
    // Comes before the dialog check, so the release goes out even if the press closed the box.
    if (weiter_gedrueckt_) {
        tree()->push_event(std::make_unique<engine::InputEventAction>("weiter", false));
        weiter_gedrueckt_ = false;
        return;
    }
    // Also runs with no dialog open, so a new conversation's first line is usually confirmed at
    // once.
    weiter_uhr_ += delta;
    if (!dialog_ || !dialog_->is_open() || weiter_uhr_ < WEITER_TAKT) return;
    tree()->push_event(std::make_unique<engine::InputEventAction>("weiter", true));
    weiter_gedrueckt_ = true;
    weiter_uhr_ = 0.0;
}

void Autotest::process(double delta) {
    Level* level = level_.get();
    Wimsel* wimsel = wimsel_.get();
    if (!level || !wimsel || gemeldet_) return;
    bestaetigen(delta);
    if (level->finished && level->_endkarte_bereit) {
        char zeile[64];
        std::snprintf(zeile, sizeof zeile, "ok zeit=%.1f seiten=%d/%zu", level->_time,
                      level->pages_found, level->_pages.size());
        melden(true, zeile);
        return;
    }
    const double x = wimsel->position().x;
    if (level->_busy || wimsel->frozen || (dialog_ && dialog_->is_open())) {
        steht_ = 0;
    } else if (x > bestes_x_ + 1) {
        // The furthest x so far: after a fall the clock runs until she passes it again.
        bestes_x_ = x;
        steht_ = 0;
    } else {
        steht_ += delta;
    }
    char grund[80];
    if (steht_ > STECKT_NACH) {
        std::snprintf(grund, sizeof grund, "FEHLER steckt fest bei x=%.0f", x);
        melden(false, grund);
    } else if (tree()->time() > ZEITGRENZE) {
        std::snprintf(grund, sizeof grund, "FEHLER keine Zeit mehr bei x=%.0f", x);
        melden(false, grund);
    }
}

void Autotest::melden(bool ok, const std::string& was) {
    gemeldet_ = true;
    std::printf("AUTOTEST LEVEL %s %s\n", tree()->current_scene_path().c_str(), was.c_str());
    std::fflush(stdout);
    tree()->quit(ok ? 0 : 1);
}
