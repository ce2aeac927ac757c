/*
 * Packs each group's records into one JSON container, scrambles it and writes it so that the old
 * state survives a failure. Loading goes the other way, from the main file, then the backup, then
 * empty text for the defaults. The set of damaged names joins the two: a file that did not load
 * must be moved aside before a write may take its place. The scrambling depends on the device
 * identifier, so a write first has that made permanent.
 */
#include "framework/save/save_game_manager.h"

#include <algorithm>

#include "engine/device/device.h"
#include "framework/save/scramble.h"
#include "framework/utils/json_record.h"
#include "platform/log.h"
#include "services/device_id.h"

namespace nine::inline Lattix {
namespace {

std::string PathOf(const std::string& fileName) { return Utility::GetSavePath() + fileName; }
// Takes the bare name, so it belongs inside PathOf; the other way round, the underscore would land
// before the folder.
std::string BackupOf(const std::string& fileName) { return "_" + fileName; }

// The content of a file: record names and, at the same positions, each record's own JSON.
struct Container {
  void Describe(RecordFields& fields) {
    fields.Field("_keys", keys);
    fields.Field("_values", values);
  }

  // Empty if it holds no such record.
  std::string_view ValueOf(std::string_view name) const {
    // An unknown name gives keys.size(), which the next line turns into the empty view. The view
    // points into values and lasts only as long as the container.
    const size_t index = size_t(std::ranges::find(keys, name) - keys.begin());
    return index < keys.size() && index < values.size() ? values[index] : std::string_view();
  }

  std::vector<std::string> keys;
  std::vector<std::string> values;
};

std::optional<std::string> ReadUnscrambled(const std::string& fileName) {
  std::optional<std::string> data = Files().Read(PathOf(fileName));
  // The same call that scrambles on saving restores the text here, in place.
  if (data) SimpleEncrypt(*data);
  return data;
}

// Nothing unless the file is sound all the way down. We never write one without a record in it.
std::optional<Container> ReadContainer(const std::string& fileName) {
  Container container;
  // A file that cannot be read becomes empty text and ends as nothing, like a malformed one.
  if (!FromJson(ReadUnscrambled(fileName).value_or(""), container)) return std::nullopt;
  if (container.keys.empty() || container.keys.size() != container.values.size()) return std::nullopt;
  return container;
}

bool IsRecordOrEmpty(std::string_view text) {
  // Empty text is what ValueOf gives for a record that the file does not hold, such as one added
  // since it was written. That is no damage: the record starts from its defaults.
  return text.empty() || ReadJsonObject(text, [](RecordFields&) {});
}

}  // namespace

void SaveGameManager::Group::Register(std::string name, Ref<ISaveData> data) {
  const auto known = std::ranges::find(entries, name, &Entry::name);
  if (known != entries.end()) {
    // Replacing in place keeps each name unique, which ValueOf needs because it stops at the first
    // match.
    known->data = data;
  } else {
    entries.push_back({std::move(name), data});
  }
}

const std::vector<SaveGameManager::Entry>& SaveGameManager::Group::Entries() {
  // Done on every access, so callers can use the records without a null check. A destroyed record
  // is also left out of the group's next write.
  std::erase_if(entries, [](const Entry& entry) { return !entry.data; });
  return entries;
}

void SaveGameManager::RegisterMandatoryData(std::string name, Ref<ISaveData> data) {
  mandatoryGroup.Register(std::move(name), data);
}

void SaveGameManager::RegisterOptionalData(std::string name, Ref<ISaveData> data) {
  optionalGroup.Register(std::move(name), data);
}

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
  if (mandatory) SaveGroup(mandatoryGroup, hasBackup);
  if (optional) SaveGroup(optionalGroup, hasBackup);
}

void SaveGameManager::SaveGroup(Group& group, bool hasBackup) {
  const std::vector<Entry>& entries = group.Entries();
  // One changed record is enough to write the whole group, since the file is replaced as a unit.
  // An empty group stops here too, so no container without records is written.
  if (std::ranges::none_of(entries, [](const Entry& entry) { return entry.data->dataChanged; })) return;

  Container container;
  for (const Entry& entry : entries) {
    container.keys.push_back(entry.name);
    container.values.push_back(entry.data->GetData());
  }
  // After a failure the flags stay set, and the next Save tries again.
  if (!SaveToFile(group.fileName, ToJson(container), hasBackup)) return;
  for (const Entry& entry : entries) entry.data->dataChanged = false;
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::string data, bool hasBackup) {
  if (!PerRun<DeviceIdentity>().MakePermanent()) {
    LogWarning("Could not save: the device identifier cannot be stored, so the file would be unreadable");
    return false;
  }
  SimpleEncrypt(data);
  const std::error_code error = WriteFile(fileName, data, hasBackup);
  if (error) LogWarning("Could not save {}: {}", fileName, error.message());
  return !error;
}

// The old files are touched only once the new one is whole. Between the two renames there is no main file,
// and a start at that point finds the last state in the backup.
std::error_code SaveGameManager::WriteFile(const std::string& fileName, std::string_view bytes,
                                           bool hasBackup) {
  // The backup too: the rotation below would put the main file in its place.
  for (const std::string& name : {fileName, BackupOf(fileName)}) {
    if (const std::error_code error = SetAsideIfDamaged(name)) return error;
  }

  platform::FileSystem& files = Files();
  const std::string main = PathOf(fileName);
  // With no main file there is nothing to rotate, and the backup is left alone. That matters after
  // a damaged main file was set aside, when the backup may be the only good state.
  if (!hasBackup || !files.Exists(main)) return files.Replace(main, bytes);

  const std::string draft = main + ".new";
  const std::string backup = PathOf(BackupOf(fileName));
  std::error_code error = files.Write(draft, bytes);
  if (!error) error = files.Rename(main, backup);
  if (!error) {
    error = files.Rename(draft, main);
    // Puts the last state back under its usual name if the draft could not take its place.
    if (error) files.Rename(backup, main);
  }
  if (error) {
    files.Remove(draft);
    return error;
  }
  // The renames are changes to the folder, so the folder is flushed to make them last.
  files.FlushFolderOf(main);
  return {};
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notification) {
  std::vector<Group*> groups;
  if (mandatory) groups.push_back(&mandatoryGroup);
  if (optional) groups.push_back(&optionalGroup);

  for (Group* group : groups) LoadGroup(*group);
  if (!notification) return;
  // A second loop, so that both groups are loaded before any record is told. OnAllDataLoaded must
  // not register into the group being walked, as that could move the entries under the loop.
  for (Group* group : groups) {
    for (const Entry& entry : group->Entries()) entry.data->OnAllDataLoaded();
  }
}

void SaveGameManager::LoadGroup(Group& group) {
  // The backup is tried only when the main file is absent or unsound.
  if (LoadGroupFrom(group, group.fileName) || LoadGroupFrom(group, BackupOf(group.fileName))) return;
  for (const Entry& entry : group.Entries()) entry.data->SetData("");
}

bool SaveGameManager::LoadGroupFrom(Group& group, const std::string& fileName) {
  // An absent file is not a damaged one, so nothing is logged or marked.
  if (!Files().Exists(PathOf(fileName))) return false;

  const std::optional<Container> container = ReadContainer(fileName);
  // Uses the container without a check, so the test below must look at the container first. All
  // records are checked before any is set, which keeps a group from being filled half from the
  // main file and half from the backup.
  const auto isSound = [&](const Entry& entry) { return IsRecordOrEmpty(container->ValueOf(entry.name)); };
  if (!container || !std::ranges::all_of(group.Entries(), isSound)) {
    LogWarning("The save file {} cannot be read and is kept aside", fileName);
    // Marked before the move is tried. If the move fails, the mark stays, and WriteFile tries
    // again before it writes.
    damaged.insert(fileName);
    SetAsideIfDamaged(fileName);
    return false;
  }

  for (const Entry& entry : group.Entries()) entry.data->SetData(container->ValueOf(entry.name));
  return true;
}

// Never over an earlier one: a file that is unreadable here may be a whole game under another identifier.
std::error_code SaveGameManager::SetAsideIfDamaged(const std::string& fileName) {
  // Without the lasting identifier nothing reads, and that says nothing about the file.
  if (!damaged.contains(fileName) || !PerRun<DeviceIdentity>().MakePermanent()) return {};

  // Takes the first free name: .damaged, then .damaged2, then .damaged3.
  std::string aside = PathOf(fileName) + ".damaged";
  for (int number = 2; Files().Exists(aside); ++number)
    aside = fmt::format("{}.damaged{}", PathOf(fileName), number);
  const std::error_code error = Files().Rename(PathOf(fileName), aside);
  // The mark also goes if the file has vanished, as nothing is left to protect. Otherwise it
  // stays, and the error keeps WriteFile from writing.
  if (!error || !Files().Exists(PathOf(fileName))) damaged.erase(fileName);
  return error;
}

std::optional<std::string> SaveGameManager::LoadFromFile(const std::string& fileName) {
  // Chooses by existence alone: an unsound main file is still returned, without a look at the
  // backup.
  return ReadUnscrambled(Files().Exists(PathOf(fileName)) ? fileName : BackupOf(fileName));
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
  // Remove gives an error code, so "not" means success. Both removals run before the results are
  // joined, so a failure on the first does not spare the backup.
  const bool mainGone = !Files().Remove(PathOf(fileName));
  const bool backupGone = !Files().Remove(PathOf(BackupOf(fileName)));
  return mainGone && backupGone;
}

void SaveGameManager::DeleteAll() {
  for (Group* group : {&mandatoryGroup, &optionalGroup}) {
    DeleteSave(group->fileName);
    // The group keeps its file name, but records must be registered again before they are saved or
    // loaded.
    group->entries.clear();
  }
}

}  // namespace nine::inline Lattix
