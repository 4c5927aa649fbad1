#pragma once
// The toolkit's localised string tables: English and Chinese key-to-text pairs read from XML
// text resources. The Chinese table serves on Chinese systems once it holds anything.
//
// A table file: a root element of any name with one child element per entry, the element's
// name being the key and its "value" attribute the text (trimmed at both ends):
//   <strings><Title value="Velmora Strike"/><Play value="Play"/></strings>
#include <string>
#include <unordered_map>

class VUITextManager {
 public:
  using Table = std::unordered_map<std::string, std::string>;

  // The one instance, created with two empty tables on first use and kept for the process.
  static VUITextManager& Instance();

  // Loads both tables from text resources; loading again adds to them. False, with an error
  // logged, at the first missing file or bad entry; entries read before it stay.
  bool Parser(const std::string& enXmlPath, const std::string& cnXmlPath);
  // The text for id from the table in use, or the empty string. A key missing from the
  // Chinese table does not fall back to English.
  const std::string& GetString(const std::string& id) const;
  // The Chinese table on a Chinese system when it is not empty, else the English one.
  const Table& GetCenter() const;
  // Adds the entries of one XML document to a table, in document order. False, with an error
  // logged, when the text does not parse, a child of the root is not an element, or a key
  // repeats; entries added before that stay.
  static bool ParserXml(const std::string& xml, Table& table);

  Table m_enTextCenter;
  Table m_cnTextCenter;

 private:
  VUITextManager() = default;
  static bool ParseResource(const std::string& path, Table& table);
};
