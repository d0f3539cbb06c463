// DataManagerExtension.cpp: the four settings keys over DataManager's int and bool encodings.
#include "persistence/DataManagerExtension.h"

#include "persistence/DataManager.h"

namespace nibblewick {

// Each pair of methods shares one key and goes straight to DataManager with nothing cached here,
// so the next read sees a write. The setters do not flush; a caller that needs the value on disk
// calls DataManager::Save().
int DataManagerExtension::COIN() { return DataManager::GetInt(COIN_KEY, 0); }
void DataManagerExtension::SetCOIN(int value) { DataManager::SetInt(COIN_KEY, value); }
// The default covers an absent key only: a stored 0 stays off.
bool DataManagerExtension::SOUND() { return DataManager::GetBool(SOUND_KEY, true); }
void DataManagerExtension::SetSOUND(bool on) { DataManager::SetBool(SOUND_KEY, on); }
bool DataManagerExtension::MUSIC() { return DataManager::GetBool(MUSIC_KEY, true); }
void DataManagerExtension::SetMUSIC(bool on) { DataManager::SetBool(MUSIC_KEY, on); }
bool DataManagerExtension::HAPTIC() { return DataManager::GetBool(HAPTIC_KEY, true); }
void DataManagerExtension::SetHAPTIC(bool on) { DataManager::SetBool(HAPTIC_KEY, on); }

}  // namespace nibblewick
