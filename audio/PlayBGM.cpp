/*
 * Triggers bgm, then bgm2; without bgm neither one starts.
 */
#include "audio/PlayBGM.h"

void PlayBGM::Start() {
  if (!bgm) return;
  bgm->Trigger();
  if (bgm2) bgm2->Trigger();
}
