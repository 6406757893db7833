// A silent backend for tests: it logs what played (with the engine time), every
// volume change and stop, and lets a finite sound end by the engine clock.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/sound.h"

namespace lark {

struct SoundEvent {
    enum class Kind { Play, Volume, Stop, StopAll };
    Kind kind;
    std::string name;            // empty for StopAll
    int channel = 0;             // channels count from 1 in play order; 0 for StopAll
    int loops = 0;               // Play: the count asked for
    double volume = 0;           // Play and Volume: the kept volume
    std::optional<double> time;  // engine time in ms, when an engine exists
};

class RecordingSoundBackend : public SoundBackend {
  public:
    RecordingSoundBackend();
    ChannelPtr play(std::shared_ptr<const SoundClip> clip, const std::string& name, int loops,
                    double volume) override;
    void stopAll() override;

    const std::vector<SoundEvent>& events() const;
    // The names played, in order.
    std::vector<std::string> played() const;
    // The names of the channels still playing now, in play order.
    std::vector<std::string> playing() const;
    // Forgets the log; channels keep playing.
    void clearEvents();

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace lark
