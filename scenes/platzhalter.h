#pragma once

#include <string>

#include "engine/core/node.h"

/// The scene of a station that is not built yet: it names the station and goes on to the next
/// one with "weiter".
class Platzhalter : public engine::Node {
  public:
    Platzhalter() : Node("Platzhalter") {}

    /// The station's name.
    const std::string& titel() const { return titel_; }

  protected:
    void ready() override;
    void unhandled_input(engine::InputEvent& event) override;

  private:
    std::string titel_;
    bool weiter_ = false;
};
