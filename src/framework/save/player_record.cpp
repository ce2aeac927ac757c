/*
 * Keeps one record reference per run, which AnnounceLoaded sets and Loaded returns.
 */
#include "framework/save/player_record.h"

#include "engine/scene/world.h"

namespace nine {

Ref<PlayerRecord> PlayerRecord::Loaded() { return PerRun<Ref<PlayerRecord>>(); }

void PlayerRecord::AnnounceLoaded(Ref<PlayerRecord> record) { PerRun<Ref<PlayerRecord>>() = record; }

}  // namespace nine
