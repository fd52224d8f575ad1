#pragma once

#include <string>

#include "engine/core/node.h"

/// The scene of a station that is not built yet: it names the station and goes on to the next
/// one with "weiter".
class Platzhalter : public engine::Node {
  public:
    Platzhalter() : Node("Platzhalter") {}

    const std::string& titel() const { return titel_; }

  protected:
    void ready() override;

  private:
    std::string titel_;
};
