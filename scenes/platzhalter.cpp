#include "scenes/platzhalter.h"

#include "engine/core/input_event.h"
#include "scripts/ablauf.h"

void Platzhalter::ready() {
    titel_ = Ablauf::stationsname(Ablauf::get()._aktuelle_station());
}

void Platzhalter::unhandled_input(engine::InputEvent& event) {
    if (!event.is_action_pressed("weiter")) return;
    event.set_handled();
    // A second press before the scene changes must not skip a station.
    if (weiter_) return;
    weiter_ = true;
    Ablauf::get().weiter();
}
