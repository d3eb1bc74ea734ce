/*
 * Both hooks look up the audio source once, in Awake or Start, and hand that stored reference to
 * PlayEffectSound at each trigger.
 */
#include "game/ui/sound_hooks.h"

#include "engine/core/game_object.h"
#include "game/ui/effect_sound.h"

void OnActiveSound::Awake() { source_ = gameObject().GetComponent<engine::AudioSource>(); }

void OnActiveSound::OnEnable() { PlayEffectSound(source_.get()); }

void OnClickSound::Start() { source_ = gameObject().GetComponent<engine::AudioSource>(); }

void OnClickSound::PlaySound() { PlayEffectSound(source_.get()); }
