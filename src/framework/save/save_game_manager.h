// Keeps named records in scrambled files in the data folder, one file for each of two groups, with the
// previous state as a backup. Whatever fails, and whenever the process dies, a good file is left. See
// docs/services.md.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/save_data.h"
#include "framework/singletons/singleton.h"

namespace nine::inline Lattix {

class SaveGameManager : public Singleton<SaveGameManager> {
 public:
  static constexpr char kMandatorySaveName[] = "mwovjtpamcjaytifnhyqlbprths";
  static constexpr char kOptionalSaveName[] = "nalgowuthvnapqyewngoapwvz";

  // Each replaces an earlier record of that name.
  void RegisterMandatoryData(std::string name, Ref<ISaveData> data);
  void RegisterOptionalData(std::string name, Ref<ISaveData> data);

  // Writes each chosen group in which a record has changed, before it returns.
  void Save(bool mandatory = true, bool optional = true, bool hasBackup = true);
  // From the main file, else the backup, else the defaults. A damaged file is kept aside under another name.
  void Load(bool mandatory = true, bool optional = true, bool notification = true);

  // Scrambles and writes. A failure is logged and gives false.
  bool SaveToFile(const std::string& fileName, std::string data, bool hasBackup);
  // Reads and unscrambles the file, or else its backup.
  std::optional<std::string> LoadFromFile(const std::string& fileName);

  // Deletes the file and its backup. False if either could not be deleted.
  bool DeleteSave(const std::string& fileName);
  // Deletes both groups' files and forgets their records.
  void DeleteAll();

 private:
  struct Entry {
    std::string name;
    Ref<ISaveData> data;
  };

  struct Group {
    void Register(std::string name, Ref<ISaveData> data);
    // Without the records that have been destroyed.
    const std::vector<Entry>& Entries();

    std::string fileName;
    std::vector<Entry> entries;
  };

  void SaveGroup(Group& group, bool hasBackup);
  void LoadGroup(Group& group);
  bool LoadGroupFrom(Group& group, const std::string& fileName);
  std::error_code WriteFile(const std::string& fileName, std::string_view bytes, bool hasBackup);
  std::error_code SetAsideIfDamaged(const std::string& fileName);

  Group mandatoryGroup{kMandatorySaveName};
  Group optionalGroup{kOptionalSaveName};
  std::set<std::string> damaged;  // Files that did not load and have yet to be moved out of the way.
};

}  // namespace nine::inline Lattix
