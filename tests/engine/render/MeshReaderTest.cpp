// Mesh files read straight into the mesh's lists, with the defaults of missing values.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshReader.h"

using engine::Color;
using engine::ReadMeshJson;

TEST(MeshFile, EveryListIsReadAndShortOrWrongValuesKeepTheirDefaults) {
  // The "name" entry comes first and holds a nested list of its own, which must be skipped whole:
  // none of its numbers may end up among the vertices.
  auto mesh = ReadMeshJson(R"({
    "name": {"ignored": [[1, 2, 3]]},
    "vertices": [[0, 0, 0], [1, 2, 3, 9], [4, 5], 7, {"x": 1}, [1, "y", [8], 2]],
    "normals": [[0, 1, 0]],
    "uv": [[0.5, 0.25]],
    "uv2": [[1, 1, 5]],
    "colors": [[0.5, 0.25, 0.125], [0, 0, 0, 0.5]],
    "triangles": [0, 1, 2, 3.9, true, "4"]
  })");
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->vertices().size(), 6u);
  EXPECT_EQ(mesh->vertices()[1], glm::vec3(1, 2, 3)) << "a fourth number is left out";
  EXPECT_EQ(mesh->vertices()[2], glm::vec3(4, 5, 0)) << "a missing number is 0";
  EXPECT_EQ(mesh->vertices()[3], glm::vec3(0)) << "a number where a vertex belongs";
  EXPECT_EQ(mesh->vertices()[4], glm::vec3(0)) << "an object where a vertex belongs";
  // The text and the inner list each use up a place, so the closing 2 is the fourth entry and is
  // dropped.
  EXPECT_EQ(mesh->vertices()[5], glm::vec3(1, 0, 0)) << "a text and a list inside a vertex read as 0";
  EXPECT_EQ(mesh->normals()[0], glm::vec3(0, 1, 0));
  EXPECT_EQ(mesh->uv()[0], glm::vec2(0.5f, 0.25f));
  EXPECT_EQ(mesh->uv2()[0], glm::vec2(1, 1));
  ASSERT_EQ(mesh->colors().size(), 2u);
  EXPECT_EQ(mesh->colors()[0], Color(0.5f, 0.25f, 0.125f, 1)) << "a colour without alpha is opaque";
  EXPECT_EQ(mesh->colors()[1], Color(0, 0, 0, 0.5f));
  EXPECT_EQ(mesh->subMeshCount(), 1);
  // 3.9 is cut to 3, true counts as 1 and the text "4" as 0, so every entry keeps its place.
  EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 3, 1, 0}));
  // The largest value is taken per axis: x and y come from (4, 5, 0), z from (1, 2, 3).
  EXPECT_EQ(mesh->bounds().max(), glm::vec3(4, 5, 3));
}

TEST(MeshFile, SubMeshesWinOverTrianglesWhereverTheyStandAndARepeatedListCountsLast) {
  auto mesh = ReadMeshJson(R"({"subMeshes": [[0, 1, 2], 5, [2, [1], 0]],
    "vertices": [[9, 9, 9]], "triangles": [0, 0, 0], "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]]})");
  ASSERT_NE(mesh, nullptr);
  // The second list replaces the first instead of adding to it, which would give 4.
  EXPECT_EQ(mesh->vertices().size(), 3u);
  ASSERT_EQ(mesh->subMeshCount(), 3);
  EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(mesh->GetTriangles(1).empty()) << "a number where a sub-mesh belongs is an empty one";
  EXPECT_EQ(mesh->GetTriangles(2), (std::vector<int>{2, 0, 0}));
}

TEST(MeshFile, TextThatIsNoJsonGivesNoMeshAndTheParsersMessage) {
  std::string error;
  // One complete vertex precedes the break, yet no half-filled mesh is returned.
  EXPECT_EQ(ReadMeshJson(R"({"vertices": [[0, 0, 0], )", &error), nullptr);
  EXPECT_NE(error.find("parse error"), std::string::npos) << error;
  // This is valid JSON with a list at the top, so the result is an empty mesh, not null.
  auto notAnObject = ReadMeshJson("[[0, 0, 0]]");
  ASSERT_NE(notAnObject, nullptr);
  EXPECT_TRUE(notAnObject->vertices().empty());
}
