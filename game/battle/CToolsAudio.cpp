// The session controller's pause menu, settings and sound, kept by the shell (PauseControl,
// SessionAudio).
#include "game/battle/CTools.h"
#include "game/battle/PauseControl.h"
#include "game/battle/SessionAudio.h"
#include "game/core/GameServices.h"

namespace bw {

namespace {
// The service is looked up on each call and not kept, so callers here test the result for null
// before using it.
PauseControl* Pause() { return GameService<PauseControl>(); }
SessionAudio* Sound() { return GameService<SessionAudio>(); }
}  // namespace

GameObject* CTools::PausePanel() { return Pause() ? Pause()->PausePanel() : nullptr; }
// An instance method for the menu controls to bind to; the static version does the work and needs
// no controller.
void CTools::setPauseLCL(bool pause) { setPauseLCLState(pause); }
void CTools::setPauseLCLState(bool pause) {
    if (PauseControl* p = Pause()) p->SetPaused(pause);
}
void CTools::UpdateAudioSettings() {
    if (PauseControl* p = Pause()) p->UpdateAudioSettings();
}
void CTools::setShowGUILCL(const Toggle* toggle) {
    if (PauseControl* p = Pause()) p->SetShowGUI(toggle);
}
void CTools::setAnimsEnabledLCL(const Toggle* toggle) {
    if (PauseControl* p = Pause()) p->SetAnimationsEnabled(toggle);
}
void CTools::enableControllerLCL(const Toggle* toggle) {
    if (PauseControl* p = Pause()) p->EnableController(toggle);
}
void CTools::DropdownChangeLanguage(const Dropdown* dropdown) {
    if (PauseControl* p = Pause()) p->ChangeLanguage(dropdown);
}
void CTools::SetCurrentLanguage() {
    if (PauseControl* p = Pause()) p->SetCurrentLanguage();
}
// Called from Start on each controller, including a copy that is about to be removed.
void CTools::SyncControllerToggle() {
    if (PauseControl* p = Pause()) p->SyncControllerToggle();
}

// Null means either that there is no sound service or that the service has no channel to give, so
// callers must check.
AudioSource* CTools::audioSource() { return Sound() ? Sound()->MusicChannel() : nullptr; }
AudioSource* CTools::effectsSource() { return Sound() ? Sound()->EffectsChannel() : nullptr; }
void CTools::PlayEffectSound(const std::shared_ptr<AudioClip>& clip) {
    if (SessionAudio* s = Sound()) s->PlayEffectSound(clip);
}
void CTools::PlayOneShotforward() {
    if (SessionAudio* s = Sound()) s->PlayOneShotforward();
}
void CTools::PlayOneShotbackward() {
    if (SessionAudio* s = Sound()) s->PlayOneShotbackward();
}
void CTools::PlayMusic(int index) {
    // The battle tracks are held in `musics` on the controller, so the service is handed this
    // object along with the index.
    if (SessionAudio* s = Sound()) s->PlayMusic(*this, index);
}
void CTools::PlayMusicRandom() {
    if (SessionAudio* s = Sound()) s->PlayMusicRandom(*this);
}
void CTools::PlauMusicByClip(std::shared_ptr<AudioClip> clip) {
    // The clip arrives by value and is moved on, which passes this copy's share of ownership to
    // the service.
    if (SessionAudio* s = Sound()) s->PlayMusicClip(std::move(clip));
}
// Returns at once; the fade runs as a coroutine on this controller. Code that must wait for
// silence can await FadeOutMusic instead.
void CTools::SetMusicVolum(float duration) { StartCoroutine(FadeOutMusic(duration)); }
// Without a sound service the Routine is empty and nothing is faded.
Routine CTools::FadeOutMusic(float duration) { return Sound() ? Sound()->FadeOutMusic(duration) : Routine(); }

}  // namespace bw
