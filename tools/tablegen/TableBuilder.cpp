/*
 * Compiles a JSON table source into the packed stream by walking the member list of the record
 * class it names. Build parses the text with DuplicateKeys watching the parser's events, checks
 * the two top-level keys, and looks the class up in kEntries, which holds one BuildRows instance
 * per record class. BuildRows fills one record per row through RowReader and hands them all to the
 * table codec. The first error ends the work and comes back as text beside an empty result.
 */
#include "tools/tablegen/TableBuilder.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "data/tables/BossAIData.h"
#include "data/tables/CharacterType.h"
#include "data/tables/DesignerData.h"
#include "data/tables/EnemyAIData.h"
#include "data/tables/HeroData.h"
#include "data/tables/ManAIList.h"
#include "data/tables/MedalData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionEnemyData.h"
#include "data/tables/MissionMiddleData.h"
#include "data/tables/NumericalData.h"
#include "data/tables/TableCodec.h"
#include "data/tables/TroopRule.h"
#include "data/tables/ZombieData.h"

namespace {

using Json = nlohmann::json;

// Carries a list of types and no data, so that MakeEntries can deduce the pack from an argument.
template <class... T>
struct RecordList {};

// Every record class the game binds; a source may name any of them as its row class.
using Records =
    RecordList<DesignerData::Weapon, DesignerData::Character, DesignerData::Enemy, DesignerData::Active_Skill,
               DesignerData::Passive_Skill, DesignerData::MedalData, DesignerData::LevelMode, DesignerData::LevelScene,
               DesignerData::BossAttack, DesignerData::BuildingData, DesignerData::BuildingGroupData,
               DesignerData::EnemyGroup, DesignerData::MoneyGroup, DesignerData::WeaponGroup, DesignerData::HealthGroup,
               DesignerData::MineGroup, NumericalData::Weapon, NumericalData::Weapons_Unlock_Level,
               NumericalData::Weapon_Crystal, NumericalData::CharacterData, NumericalData::EnemyData,
               NumericalData::Active_Skill, NumericalData::Passive_Skill, NumericalData::MedalData,
               NumericalData::Mission_Level, NumericalData::Property, AIAction_cfg, ManAIList, EnemyAIData, BossAIData,
               MissionData, MissionEnemyData, MissionMiddleData, MedalData, HeroData, Troop, TroopRule, CharacterType,
               ZombieData>;

// A scalar as JSON text, long strings cut.
std::string Short(const Json& j) {
  std::string text = j.dump();
  // 37 characters and three dots make 40, the longest text passed uncut. The count includes the
  // quotes that dump puts around a string.
  return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// A value as an error message shows it: scalars in full, containers by kind.
std::string Describe(const Json& j) {
  if (j.is_object()) return "an object";
  if (j.is_array()) return "an array";
  if (j.is_null()) return "null";
  if (j.is_string()) return "the string " + Short(j);
  if (j.is_boolean()) return Short(j);
  return "the number " + Short(j);
}

// Members calls back with each name and its member pointer. Only the name is used, so no record
// object is needed.
template <class T>
std::vector<std::string> MemberNames() {
  std::vector<std::string> names;
  T::Members([&](const char* name, auto) { names.emplace_back(name); });
  return names;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// Reads one row into its record class, member by member as the class lists them.
class RowReader {
 public:
  const std::string& error() const { return error_; }

  // Picks the reading rule from the C++ type at compile time. Arrays and nested records come back
  // here for their parts, while `at` grows into the path shown in errors.
  template <class T>
  bool Read(const Json& j, T& out, const std::string& at) {
    if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>) {
      // Enums are read as plain numbers; whether the number is one of the enumerators is not
      // checked.
      int32_t v = 0;
      if (!ReadInt32(j, v, at)) return false;
      out = static_cast<T>(v);
      return true;
    } else if constexpr (std::is_same_v<T, float>) {
      if (!j.is_number()) return Fail(at, "expected a number (Single), found " + Describe(j));
      double d = j.get<double>();
      // Tested while still a double, because converting a value beyond the float range is
      // undefined. 1e39 is refused here.
      if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX))
        return Fail(at, Describe(j) + " is out of the Single range");
      out = static_cast<float>(d);
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string()) return Fail(at, "expected a string, found " + Describe(j));
      out = j.get<std::string>();
      return true;
    } else if constexpr (table_codec::IsVector<T>::value) {
      if (!j.is_array()) return Fail(at, "expected an array, found " + Describe(j));
      // Clearing first makes every element start from its default rather than from an old value.
      out.clear();
      out.resize(j.size());
      for (size_t i = 0; i < j.size(); ++i)
        if (!Read(j[i], out[i], at + "[" + std::to_string(i) + "]")) return false;
      return true;
    } else {
      // A member type with no reading rule stops the build here instead of failing at run time.
      static_assert(table_codec::Record<T>);
      return ReadRecord(j, out, at);
    }
  }

 private:
  // Returning false lets callers report and leave in one statement. The path is empty for an error
  // about the row itself.
  bool Fail(const std::string& at, const std::string& message) {
    error_ = at.empty() ? message : at + ": " + message;
    return false;
  }

  bool ReadInt32(const Json& j, int32_t& out, const std::string& at) {
    // 3.0 is refused too, since the parser stores it as a floating-point number.
    if (!j.is_number_integer()) return Fail(at, "expected a whole number (Int32), found " + Describe(j));
    // The parser keeps non-negative numbers as unsigned, so they are compared unsigned; a value
    // above the int64 range would otherwise wrap before the test.
    bool inRange = j.is_number_unsigned()
                       ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                       : j.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                             j.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!inRange) return Fail(at, Describe(j) + " is out of the Int32 range");
    out = static_cast<int32_t>(j.get<int64_t>());
    return true;
  }

  template <class T>
  bool ReadRecord(const Json& j, T& out, const std::string& at) {
    if (!j.is_object())
      return Fail(at, std::string("expected an object of ") + T::kClassName + ", found " + Describe(j));
    // Together with the check for missing members below, this means a row must hold exactly the
    // members of its class, in whatever order.
    const std::vector<std::string> names = MemberNames<T>();
    // A misspelt member is reported as such rather than as the member it was meant to be.
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::find(names.begin(), names.end(), it.key()) == names.end())
        return Fail(at, "unknown member '" + it.key() + "' (" + T::kClassName + " has " + JoinNames(names) + ")");
    // The callback cannot end the walk over the members, so after a failure the remaining calls
    // return at once and the first error is kept.
    bool ok = true;
    T::Members([&](const char* name, auto member) {
      if (!ok) return;
      auto it = j.find(name);
      // Builds paths such as "outer.inner", or "list[2].inner" inside an array.
      std::string inner = at.empty() ? std::string(name) : at + "." + name;
      if (it == j.end())
        ok = Fail(at, std::string("member '") + name + "' is missing");
      else
        ok = Read(*it, out.*member, inner);
    });
    return ok;
  }

  std::string error_;
};

// The row's first member when it is a plain value (its id in most tables), to find the row by.
template <class T>
std::string RowLabel(const Json& row) {
  // Runs on rows that have just failed to read, so an odd shape yields an empty label rather than
  // a second error. A usable row gives text such as (Id "1001").
  if (!row.is_object()) return {};
  std::string first = MemberNames<T>().front();
  auto it = row.find(first);
  if (it == row.end() || !(it->is_string() || it->is_number())) return {};
  return " (" + first + " " + Short(*it) + ")";
}

using BuildFn = std::optional<TableBuilder::Table> (*)(const Json& rows, const std::string& source, std::string& error);

// Rows are numbered from 0 in messages, as in DuplicateKeys. One bad row rejects the table, so no
// partial stream is returned.
template <class T>
std::optional<TableBuilder::Table> BuildRows(const Json& rows, const std::string& source, std::string& error) {
  std::vector<T> records(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    RowReader reader;
    if (!reader.Read(rows[i], records[i], "")) {
      error = source + ": row " + std::to_string(i) + RowLabel<T>(rows[i]) + ": " + reader.error();
      return std::nullopt;
    }
  }
  TableBuilder::Table table{T::kClassName, records.size(), table_codec::EncodeTable(records)};
  // An empty stream is treated as the codec's sign of failure.
  if (table.bytes.empty()) {
    error = source + ": the table writer made no stream";
    return std::nullopt;
  }
  return table;
}

struct Entry {
  const char* className;
  BuildFn build;
};

template <class... T>
constexpr std::array<Entry, sizeof...(T)> MakeEntries(RecordList<T...>) {
  // The name and the function come from the same T, so an entry cannot pair a class name with
  // another class's reader.
  return {Entry{T::kClassName, &BuildRows<T>}...};
}

constexpr auto kEntries = MakeEntries(Records{});

// nlohmann keeps the last of two equal keys without a word; a source with a member given
// twice is a mistake the author should hear about. Rows are the objects two levels down.
struct DuplicateKeys {
  // One set of names for each object still open, innermost last, so the same member name in
  // different rows or nested records does not clash.
  std::vector<std::set<std::string>> open;
  // Starts at -1 because the count goes up when a row opens, which makes the first row 0.
  long row = -1;
  std::string first;

  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        open.emplace_back();
        // The root object opens at depth 0, the rows array at 1 and each row at 2. Records nested
        // in a row open deeper and are not counted.
        if (depth == 2) ++row;
        break;
      case Json::parse_event_t::object_end:
        if (!open.empty()) open.pop_back();
        break;
      case Json::parse_event_t::key:
        // Insert reports whether the name was new. Only the first duplicate is recorded, with the
        // row open at that moment.
        if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second && first.empty())
          first = depth <= 1 ? "key '" + parsed.get<std::string>() + "' is given twice"
                             : (row >= 0 ? "row " + std::to_string(row) + ": " : std::string()) + "member '" +
                                   parsed.get<std::string>() + "' is given twice";
        break;
      default:
        break;
    }
    // Returning false would make the parser drop the value; this callback only watches.
    return true;
  }
};

}  // namespace

std::optional<TableBuilder::Table> TableBuilder::Build(std::string_view json, const std::string& sourceName,
                                                       std::string& error) {
  DuplicateKeys duplicates;
  Json root;
  try {
    // The parser takes its callback by value, so the lambda holds a reference; otherwise the
    // findings would stay in a copy. The two flags turn on exceptions and comments.
    root = Json::parse(
        json.begin(), json.end(),
        [&duplicates](int depth, Json::parse_event_t event, Json& parsed) { return duplicates(depth, event, parsed); },
        true, true);
  } catch (const std::exception& e) {
    error = sourceName + ": not valid JSON: " + e.what();
    return std::nullopt;
  }
  // Must be asked of the watcher, since the parsed tree no longer shows that a key came twice.
  if (!duplicates.first.empty()) {
    error = sourceName + ": " + duplicates.first;
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = sourceName + ": a table source is one object with \"class\" and \"rows\"";
    return std::nullopt;
  }
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() != "class" && it.key() != "rows") {
      error = sourceName + ": unknown key '" + it.key() + "' (a table source has \"class\" and \"rows\")";
      return std::nullopt;
    }
  }
  auto cls = root.find("class");
  if (cls == root.end() || !cls->is_string()) {
    error = sourceName + ": \"class\" must name the record class of the rows";
    return std::nullopt;
  }
  auto rows = root.find("rows");
  if (rows == root.end() || !rows->is_array()) {
    error = sourceName + ": \"rows\" must be an array of rows";
    return std::nullopt;
  }
  const std::string className = cls->get<std::string>();
  // BuildRows fills in `error` itself, so its result is passed on unchanged.
  for (const Entry& e : kEntries)
    if (className == e.className) return e.build(*rows, sourceName, error);
  error = sourceName + ": unknown record class '" + className + "'";
  return std::nullopt;
}

std::vector<std::string> TableBuilder::ClassNames() {
  std::vector<std::string> names;
  for (const Entry& e : kEntries) names.emplace_back(e.className);
  return names;
}
