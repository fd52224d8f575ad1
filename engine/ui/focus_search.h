#pragma once

#include "engine/ui/control.h"

namespace engine::detail {

/// The control focus moves to from `from` toward `side`: the explicit neighbour when it can
/// take the focus, else the nearest focusable control (focus mode All) of the same screen layer
/// that lies wholly beyond `from`'s edge on that side; ties go to the one best lined up.
/// Controls that a clipping ancestor (a scroll area) hides count only from inside that
/// ancestor. Null when there is none.
Control* find_focus_neighbor(Control& from, Side side);

}  // namespace engine::detail
