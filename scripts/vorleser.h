#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_player.h"
#include "engine/audio/speech.h"

/// The voice of a role: which voice made its recordings and how fast (and so how high) they play.
struct Stimme {
    std::string_view id;
    double pitch = 1.0;
};

/// Reads a line aloud: the recorded voice file of the line at the speaker's pitch, else the
/// system's German speech synthesis, else nothing. An audio player on the "Master" bus.
class Vorleser : public engine::AudioPlayer {
  public:
    /// Role (speaker name) to voice. Roles of one voice share the recordings of equal texts.
    static const std::map<std::string_view, Stimme, std::less<>> STIMMEN;

    Vorleser();

    /// The voice of a role; roles not in the table read with the narration's.
    static const Stimme& stimme(std::string_view rolle);
    /// The voice file of a line: "assets/stimmen/" + the first 20 hex digits of the SHA-256 of
    /// "voice id|text" + ".mp3".
    static std::string pfad(std::string_view rolle, std::string_view text);

    /// Stops what plays, then plays the line's recording at the role's pitch and returns its
    /// playing time in seconds; without a recording speaks the text with the German system
    /// voice and returns 0; without either stays silent and returns 0.
    double lies(std::string_view rolle, std::string_view text);
    /// Stops the recording and the speech synthesis it started.
    void beenden();

  protected:
    void exit_tree() override;

  private:
    std::optional<engine::Voice> systemstimme_;
    bool spricht_ = false;
};
