#pragma once

class Menue;
class Wimsel;
namespace engine {
class CanvasItem;
}

/// What the touch overlay reads of the running scene (a level or the story scene): its menu,
/// its heroine, whether a story step holds it, and the key hint that the overlay hides. Any of
/// them may be null.
class TouchZiel {
  public:
    virtual ~TouchZiel() = default;
    virtual Menue* menue() const = 0;
    virtual Wimsel* wimsel() const = 0;
    virtual bool busy() const = 0;
    virtual engine::CanvasItem* tasten_hinweis() const = 0;
};
