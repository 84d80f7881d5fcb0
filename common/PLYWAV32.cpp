/*
 * Sends wave requests to the platform's sound service, varying only the path and the flags.
 */
#include "common/PLYWAV32.h"

namespace pickory {

bool sndPlaySoundA(forms::Program& app, const std::string& path, unsigned flags) {
    return app.platform().sound().sndPlaySound(path, flags);
}

void PlayWave(forms::Program& app, const std::string& path) {
    sndPlaySoundA(app, path, forms::SND_ASYNC | forms::SND_NODEFAULT);
}

// The folder is not a playable wave, and PlayWave's SND_NODEFAULT keeps the default sound from
// playing in its place.
void StopWave(forms::Program& app) { PlayWave(app, app.path()); }

void LoopWave(forms::Program& app, const std::string& path) {
    sndPlaySoundA(app, path, forms::SND_ASYNC | forms::SND_LOOP);
}

}  // namespace pickory
