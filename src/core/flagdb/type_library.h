#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/area_format.h"

namespace brg {

class IniFile;
class UserInteraction;

// Kind of an object value.
enum ValueKindCode : int {
  kValueNone = -1,  // a plain value
  kValueFlag = 0,   // a flag set of the flag category named by the meaning
  kValueWord = 1,   // plain text or number, no list
  kValueList = 2,   // a word of the list category named by the meaning
};

// One item type: what its five values mean.
struct TTypeData {
  std::array<std::string, 5> meanings;
  std::array<int, 5> kinds{kValueNone, kValueNone, kValueNone, kValueNone, kValueNone};
  int16_t number = 0;  // the type's number in numeric dialects; 0 = none
  bool operator==(const TTypeData&) const = default;
};

// A word of a list category and the number that stands for it.
struct TListItem {
  int32_t value = 0;
  std::string name;
};

// A flag of a flag category: its bit and its label.
struct TMudFlag {
  uint32_t value = 0;
  std::string name;
};

// The flag and type database of one dialect.
class TLibrary {
 public:
  TLibrary(std::string db_name, AreaFormat db_format) : name(std::move(db_name)), format(db_format) {}
  virtual ~TLibrary() = default;

  virtual int16_t TypeNumber(const std::string& type) const = 0;
  virtual std::string TypeName(int number) const = 0;
  virtual void SetValueMeaning(const std::string& type, int index, const std::string& meaning, int kind) = 0;
  virtual std::string ValueMeaning(const std::string& type, int index) const = 0;
  virtual int ValueKind(const std::string& type, int index) const = 0;
  virtual TTypeData* TypeData(const std::string& type) = 0;
  virtual bool AddFlag(const std::string& category, uint32_t value, const std::string& flag_name) = 0;
  virtual void AddListItem(const std::string& category, const std::string& word, int32_t number) = 0;
  virtual bool RemoveFlag(const std::string& category, uint32_t value) = 0;
  virtual bool HasListItem(const std::string& category, const std::string& word) const = 0;
  // Reports a missing category or flag to the user and answers false.
  virtual bool CheckFlag(const std::string& category, uint32_t value, UserInteraction& ui) const = 0;
  virtual bool ListValue(const std::string& category, const std::string& word, int32_t& number) const = 0;
  virtual bool ListName(const std::string& category, int32_t number, std::string& word) const = 0;
  virtual void Save() = 0;
  virtual void Load() = 0;

  // What the GUI fills its controls from: the words of a list category and
  // the flags of a flag category, in order (empty when the category is absent).
  virtual std::vector<std::string> ListWords(const std::string& category) const = 0;
  virtual std::vector<TMudFlag> FlagList(const std::string& category) const = 0;
  // Item type names in the database's own order.
  virtual std::vector<std::string> TypeNames() const = 0;

  std::string name;  // the dialect's short name; names the sections of brg.ini
  AreaFormat format;
  bool modified = false;
};

// The one implementation: types, list categories and flag categories kept
// in brg.ini, with compiled-in defaults for a dialect the file lacks.
class TObjTypeLibrary : public TLibrary {
 public:
  // Loads from `store` (brg.ini) at once.
  TObjTypeLibrary(std::string db_name, AreaFormat db_format, IniFile& store);
  TObjTypeLibrary(const TObjTypeLibrary& other);
  TObjTypeLibrary& operator=(const TObjTypeLibrary& other);
  ~TObjTypeLibrary() override;

  int16_t TypeNumber(const std::string& type) const override;
  std::string TypeName(int number) const override;
  void SetValueMeaning(const std::string& type, int index, const std::string& meaning, int kind) override;
  std::string ValueMeaning(const std::string& type, int index) const override;
  int ValueKind(const std::string& type, int index) const override;
  TTypeData* TypeData(const std::string& type) override;
  bool AddFlag(const std::string& category, uint32_t value, const std::string& flag_name) override;
  void AddListItem(const std::string& category, const std::string& word, int32_t number) override;
  bool RemoveFlag(const std::string& category, uint32_t value) override;
  bool HasListItem(const std::string& category, const std::string& word) const override;
  bool CheckFlag(const std::string& category, uint32_t value, UserInteraction& ui) const override;
  bool ListValue(const std::string& category, const std::string& word, int32_t& number) const override;
  bool ListName(const std::string& category, int32_t number, std::string& word) const override;
  void Save() override;
  void Load() override;
  std::vector<std::string> ListWords(const std::string& category) const override;
  std::vector<TMudFlag> FlagList(const std::string& category) const override;
  std::vector<std::string> TypeNames() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  IniFile* store_;
};

}  // namespace brg
