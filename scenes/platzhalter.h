#pragma once

#include <string>

#include "engine/core/node.h"

class Menue;

/// The scene of a station that is not built yet: it names the station and goes on to the next
/// one with "weiter". As the first scene of a run it shows the start menu first; "menue" opens
/// the pause menu.
class Platzhalter : public engine::Node {
  public:
    Platzhalter() : Node("Platzhalter") {}

    /// The station's name.
    const std::string& titel() const { return titel_; }

    Menue* _menue = nullptr;

  protected:
    void ready() override;
    void unhandled_input(engine::InputEvent& event) override;

  private:
    std::string titel_;
    bool weiter_ = false;
};
