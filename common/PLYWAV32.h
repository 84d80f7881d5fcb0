// Playing wave files through the system's sound function: one sound at a time for the program,
// and every request ends the sound before it.
#pragma once

#include <string>

#include "common/forms/forms.h"

namespace pickory {

// The system's sound function itself; the exit prompt calls it directly to play to the end.
bool sndPlaySoundA(forms::Program& app, const std::string& path, unsigned flags);

// Plays once, without waiting and without the default sound for a file that cannot be played.
void PlayWave(forms::Program& app, const std::string& path);
// PlayWave given the program's folder: plays nothing and ends the sound that plays.
void StopWave(forms::Program& app);
// Plays over and over until the next request; a file that cannot be played gives the default sound.
void LoopWave(forms::Program& app, const std::string& path);

}  // namespace pickory
