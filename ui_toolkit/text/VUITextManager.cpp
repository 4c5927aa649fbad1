/*
 * Fills two key-to-text tables from XML resources and answers lookups from one of them. Parser
 * loads English first and then Chinese, each through ParseResource and ParserXml, and stops at the
 * first failure. GetString picks the table anew on each call, so the choice follows the system
 * language and whether the Chinese table holds entries.
 */
#include "ui_toolkit/text/VUITextManager.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "engine/resources/Resources.h"

namespace {

std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n\v\f";
  size_t first = s.find_first_not_of(ws);
  if (first == std::string::npos) return {};
  // The length counts both end characters: for two spaces, "ab" and a space, first is 2 and last
  // is 3, which gives 3 - 2 + 1 = 2.
  return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

bool IsChineseSystem() {
  switch (engine::Application::systemLanguage()) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
    case engine::SystemLanguage::ChineseTraditional:
      return true;
    default:
      return false;
  }
}

}  // namespace

VUITextManager& VUITextManager::Instance() {
  static VUITextManager instance;
  return instance;
}

bool VUITextManager::Parser(const std::string& enXmlPath, const std::string& cnXmlPath) {
  // The && skips the Chinese file when the English one fails, so that table is then left
  // untouched.
  return ParseResource(enXmlPath, m_enTextCenter) && ParseResource(cnXmlPath, m_cnTextCenter);
}

bool VUITextManager::ParseResource(const std::string& path, Table& table) {
  auto asset = engine::Resources::Load<engine::TextAsset>(path);
  if (!asset) {
    engine::Log::Error("VUITextManager: string table '" + path + "' not found");
    return false;
  }
  return ParserXml(asset->text(), table);
}

const std::string& VUITextManager::GetString(const std::string& id) const {
  // Static so that the returned reference stays valid after the call for a missing key.
  static const std::string kEmpty;
  const Table& table = GetCenter();
  auto it = table.find(id);
  return it == table.end() ? kEmpty : it->second;
}

const VUITextManager::Table& VUITextManager::GetCenter() const {
  return IsChineseSystem() && !m_cnTextCenter.empty() ? m_cnTextCenter : m_enTextCenter;
}

bool VUITextManager::ParserXml(const std::string& xml, Table& table) {
  // An empty document counts as a table without entries; pugixml would report it as a parse error.
  if (xml.empty()) return true;
  pugi::xml_document doc;
  // Comments are kept so that, like any other non-element child of the root, they are reported.
  pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments);
  if (!result) {
    engine::Log::Error(std::string("VUITextManager: string table does not parse: ") + result.description() +
                       " at offset " + std::to_string(result.offset));
    return false;
  }
  pugi::xml_node root = doc.document_element();
  for (pugi::xml_node node : root.children()) {
    // Whitespace between entries does not end up here, because parse_default drops text nodes that
    // hold nothing else.
    if (node.type() != pugi::node_element) {
      engine::Log::Error("VUITextManager: the string table's root holds something that is not an element");
      return false;
    }
    std::string key = node.name();
    // emplace does not overwrite, so the first text of a repeated key stays. An element without a
    // "value" attribute gets an empty text.
    if (!table.emplace(key, Trim(node.attribute("value").value())).second) {
      engine::Log::Error("VUITextManager: key '" + key + "' appears twice");
      return false;
    }
  }
  return true;
}
