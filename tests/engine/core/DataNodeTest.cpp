// Reading JSON text into value trees: what every scene, template and table file goes through.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DataNode.h"

using engine::DataNode;

// The text mixes both comment forms with one value of every JSON kind, so a single parse covers
// them all, and writing the tree out and parsing it again must give an equal one.
TEST(JsonText, KeepsKindsOrderAndNestingAndAcceptsComments) {
  const auto node = DataNode::ParseJson(R"(// a template
    {"name": "Crate", "n": 3, "big": 18446744073709551615, "x": -0.5, "on": true, "none": null,
     "list": [[1, 2], [], {"k": "v"}], "empty": {}, /* trailing */ "last": "z"})");
  ASSERT_TRUE(node);
  const DataNode::Object& o = node->AsObject();
  ASSERT_EQ(o.size(), 9u);
  // An object is a sequence of key and value pairs, so it can be read by index and must stand in
  // the order of the text, not sorted: "name" comes first although "big" sorts before it.
  const char* order[] = {"name", "n", "big", "x", "on", "none", "list", "empty", "last"};
  for (size_t i = 0; i < o.size(); ++i) EXPECT_EQ(o[i].first, order[i]);
  EXPECT_EQ(node->Find("name")->AsString(), "Crate");
  EXPECT_TRUE(node->Find("n")->IsInt());
  EXPECT_EQ(node->Find("n")->AsInt(), 3);
  // The value is 2^64 - 1, which does not fit a signed 64-bit integer.
  EXPECT_TRUE(node->Find("big")->IsInt()) << "an unsigned number stays an integer";
  EXPECT_FALSE(node->Find("x")->IsInt());
  EXPECT_DOUBLE_EQ(node->Find("x")->AsDouble(), -0.5);
  EXPECT_TRUE(node->Find("on")->AsBool());
  EXPECT_TRUE(node->Find("none")->IsNull());
  const DataNode::Array& list = node->Find("list")->AsArray();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].AsArray()[1].AsInt(), 2);
  EXPECT_TRUE(list[1].IsArray());
  EXPECT_EQ(list[1].size(), 0u);
  EXPECT_EQ(list[2].Find("k")->AsString(), "v");
  EXPECT_TRUE(node->Find("empty")->IsObject());
  // Written and read again, the tree is the same.
  EXPECT_EQ(DataNode::ParseJson(node->ToJson()), node);
}

TEST(JsonText, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValueInSmallAndLargeObjects) {
  auto small = DataNode::ParseJson(R"({"a": 1, "b": 2, "a": 3, "c": 4, "b": 5})");
  ASSERT_TRUE(small);
  ASSERT_EQ(small->size(), 3u);
  EXPECT_EQ(small->AsObject()[0].first, "a");
  EXPECT_EQ(small->Find("a")->AsInt(), 3);
  EXPECT_EQ(small->AsObject()[1].first, "b");
  EXPECT_EQ(small->Find("b")->AsInt(), 5);
  EXPECT_EQ(small->AsObject()[2].first, "c");

  // Forty keys k0..k39, then k5 and k30 again (long keys, so that their text is on the heap).
  std::string text = "{";
  // The quotes are part of the result, so it serves as JSON text here and is compared with the
  // quoted k below.
  auto key = [](int i) { return "\"a-key-longer-than-short-strings-" + std::to_string(i) + "\""; };
  for (int i = 0; i < 40; ++i) text += key(i) + ": " + std::to_string(i) + ", ";
  // The loop leaves a comma after every pair, so the repeated pairs close the object without one.
  text += key(5) + ": 500, " + key(30) + ": 3000}";
  auto large = DataNode::ParseJson(text);
  ASSERT_TRUE(large);
  ASSERT_EQ(large->size(), 40u);
  for (int i = 0; i < 40; ++i) {
    const auto& [k, v] = large->AsObject()[static_cast<size_t>(i)];
    EXPECT_EQ("\"" + k + "\"", key(i));
    // Key 5 stays at index 5 but reads 500, and key 30 reads 3000; every other index still reads
    // its own number.
    EXPECT_EQ(v.AsInt(), i == 5 ? 500 : i == 30 ? 3000 : i) << k;
  }
}

TEST(JsonText, BrokenTextIsRefusedWithTheParsersMessage) {
  // In turn: no text at all, a missing value, an array left open, text after a complete value, and
  // single quotes round a key.
  for (const char* text : {"", "{\"a\": }", "[1, 2", "{\"a\": 1} trailing", "{'a': 1}"}) {
    std::string error;
    EXPECT_FALSE(DataNode::ParseJson(text, &error)) << text;
    EXPECT_NE(error.find("parse error"), std::string::npos) << text << ": " << error;
  }
}
