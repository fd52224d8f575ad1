#include "scenes/platzhalter.h"

#include "scripts/ablauf.h"

void Platzhalter::ready() {
    Ablauf& ablauf = Ablauf::get();
    titel_ = Ablauf::stationsname(ablauf._aktuelle_station());
}
