// The little that the framework needs of the player's record, which belongs to the game above it.
#pragma once

#include <cstdint>

#include "engine/base/ref.h"

namespace nine {

// Every setter saves.
class PlayerRecord {
 public:
  // Absent until the record has been loaded.
  static Ref<PlayerRecord> Loaded();

  virtual bool FirstOpen() const = 0;
  virtual void SetFirstOpen(bool value) = 0;
  virtual void AddDiamond(int64_t amount) = 0;
  // The current mode, from 0 to 8.
  virtual int GameModeNumber() const = 0;

  virtual bool MuteAll() const = 0;
  virtual void SetMuteAll(bool value) = 0;
  virtual bool Music() const = 0;
  virtual void SetMusic(bool value) = 0;
  virtual bool SoundFX() const = 0;
  virtual void SetSoundFX(bool value) = 0;

  // From 0 to 1.
  virtual float MasterVolume() const = 0;
  virtual void SetMasterVolume(float value) = 0;
  virtual float MusicVolume() const = 0;
  virtual void SetMusicVolume(float value) = 0;
  virtual float SoundFXVolume() const = 0;
  virtual void SetSoundFXVolume(float value) = 0;

 protected:
  ~PlayerRecord() = default;

  static void AnnounceLoaded(Ref<PlayerRecord> record);
};

}  // namespace nine
