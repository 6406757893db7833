// The sound panel's controller: the music loop, the music and effects switches
// and the one volume knob, bound at each game entry to a new panel view.
#pragma once

#include <memory>
#include <vector>

#include "core/display_object.h"
#include "core/movie_clip.h"
#include "sound/sound.h"

namespace larkmoor {

class gamecontainer;

class soundMc : public std::enable_shared_from_this<soundMc> {
  public:
    // The knob's travel along its track, and the knob x that init gives a
    // volume of 1 (the track begins 13 in, so the start is full volume).
    static constexpr double kTrackWidth = 200;
    static constexpr double kKnobFactor = 213;

    // Binds to the view and the owning container, starts the music when it is
    // on, and hides the view.
    void init(const lark::MovieClipPtr& view, gamecontainer& owner);
    // Applies the music setting: the loop from its beginning, or every sound stopped.
    void Soundinit();

    void bgcontrol(const lark::Event& e);
    void effectcontrol(const lark::Event& e);
    void effectfun();
    void dragSlider(const lark::Event& e);
    void dropSlider(const lark::Event& e);
    void checkSlider(const lark::Event& e);
    void closefun(const lark::Event& e);
    void died(const lark::Event& e);

    lark::MovieClipPtr thisAccess;
    gamecontainer* gameMc = nullptr;
    lark::MovieClipPtr volumeslider, bgsoundBtn, effectsoundBtn, _closeBtn, musicMc, effectMc;
    lark::MovieClipPtr knob;  // volumeslider's `mc`
    lark::Rect bounds;
    std::shared_ptr<const lark::SoundClip> bgsound;
    lark::ChannelPtr mySoundChanel;
    double mySoundTransform = 1;  // the music's volume
    int num1 = 0;

  private:
    // The view and the controls the binding put handlers on, with their events.
    struct Armed {
        lark::MovieClipPtr control;
        lark::EventType type;
        const char* name;
        void (soundMc::*handler)(const lark::Event&);
    };
    std::vector<Armed> armed() const;
    lark::Listener listener(const char* name, void (soundMc::*handler)(const lark::Event&));
};

}  // namespace larkmoor
