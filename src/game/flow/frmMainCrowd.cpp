// The crowd's noise: one looping buffer whose loudness follows the ball, loudest with the
// ball near the goal line at the top of the field.
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMainRenderState.h"
#include "platform/Files.h"

namespace torq {

void frmMain::CrowdSound(bool on) {
    if (!render_) render_ = std::make_shared<RenderState>();
    RenderState& r = *render_;
    if (!r.CrowdLoaded) {
        r.CrowdLoaded = true;
        r.Crowd = platform::SoundBuffer::FromFile(platform::ResolvePath("Sounds\\Crowd.WAV"));
    }
    if (!r.Crowd) return; // a missing sound is silent
    if (!GameInfo().UseSounds || !on) {
        r.Crowd->Stop();
        return;
    }
    r.Crowd->SetVolume(-BallOnPixel());
    r.Crowd->Play(true);
}

} // namespace torq
