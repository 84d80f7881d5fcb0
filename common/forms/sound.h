// The system's sound function as the windows use it, without any toolkit.
#pragma once

#include <string>

namespace forms {

// Flags of the sound request, with the values the windows pass.
enum SoundFlags : unsigned {
    SND_SYNC = 0x0,       // return only when the sound has ended
    SND_ASYNC = 0x1,      // return at once, the sound plays on
    SND_NODEFAULT = 0x2,  // a file that cannot be played stays silent
    SND_LOOP = 0x8,       // play over and over until the next request
};

// One current sound for the whole program, plus one separate player for play-to-end.
class SoundService {
public:
    virtual ~SoundService() = default;

    // Every request first ends the current sound, a looping one included.
    // A path that is empty or names a folder plays nothing (that is how the windows stop a sound).
    // A path that names no playable wave file plays the default sound in its place,
    // unless SND_NODEFAULT is given. Without SND_ASYNC the call returns after the sound has ended.
    // Returns whether the file itself was played.
    virtual bool sndPlaySound(const std::string& path, unsigned flags) = 0;

    // The separate wave-audio device: plays the file to its end and returns afterwards,
    // independent of the current sound. Returns false at once when the file cannot be opened.
    virtual bool playToEnd(const std::string& path) = 0;
};

}  // namespace forms
