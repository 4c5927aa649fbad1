// Shader files that take shared stages from other shader files of the content folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestWorld.h"

namespace fs = std::filesystem;

namespace {

class ShaderInclude : public ::testing::Test {
 protected:
  ShaderInclude() {
    // Clears what an earlier run may have left under the same name.
    fs::remove_all(scratch);
    fs::create_directories(content / "shaders" / "Stages");
    Write(content / "shaders" / "Stages" / "Position.glsl", "gl_Position = vec4(a_position, 1.0);\n");
    // This stage includes another one, which gives the nested case.
    Write(content / "shaders" / "Stages" / "Flat.glsl",
          "in vec3 a_position;\nvoid main() {\n  #include \"Stages/Position\"\n}\n");
    Write(content / "shaders" / "Stages" / "Self.glsl", "#include \"Stages/Self\"\n");
    // A stage file outside the content folder, reached by "..", by an absolute path and by
    // a link inside the folder.
    Write(scratch / "Outside.glsl", "OUTSIDE\n");
    fs::create_symlink(scratch / "Outside.glsl", content / "shaders" / "Stages" / "Link.glsl");
    engine::testing::TestWorldOptions o;
    o.contentRoot = content;
    // An explicitly empty list, so the stages can be found in the scratch content folder alone.
    o.extraContentRoots = std::vector<fs::path>{};
    world = std::make_unique<engine::testing::TestWorld>(o);
  }
  ~ShaderInclude() override {
    // The world goes first, so nothing still uses the folder when it is deleted.
    world.reset();
    fs::remove_all(scratch);
  }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // anything reads it.
  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  // A shader file whose vertex stage is the given line.
  std::shared_ptr<engine::Shader> Load(const std::string& name, const std::string& vertexLine) {
    Write(content / "shaders" / (name + ".glsl"),
          "#pragma queue transparent\n#ifdef VERTEX\n" + vertexLine +
              "\n#endif\n#ifdef FRAGMENT\nout vec4 o;\nvoid main() { o = vec4(1.0); }\n#endif\n");
    return engine::Shader::Find(name);
  }

  // The process id and the test name keep tests that run at the same time out of each other's
  // folders.
  fs::path scratch = fs::temp_directory_path() / ("vs-shaders-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Built from scratch, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  fs::path content = scratch / "content";
  std::unique_ptr<engine::testing::TestWorld> world;
};

TEST_F(ShaderInclude, NestedIncludesAreReplacedByTheirFiles) {
  // The spaces around the directive must vanish with it, as must the indent of the include inside
  // the stage file. The expected source below has neither, and no blank line where a file was
  // inserted.
  auto shader = Load("Main", "  #include \"Stages/Flat\"  ");
  ASSERT_NE(shader, nullptr);
  EXPECT_TRUE(shader->isSupported());
  EXPECT_EQ(shader->source(),
            "#pragma queue transparent\n#ifdef VERTEX\nin vec3 a_position;\nvoid main() {\n"
            "gl_Position = vec4(a_position, 1.0);\n}\n#endif\n#ifdef FRAGMENT\nout vec4 o;\n"
            "void main() { o = vec4(1.0); }\n#endif\n");
  EXPECT_EQ(shader->renderQueue(), engine::RenderQueue::Transparent);
}

TEST_F(ShaderInclude, WhatCannotBeIncludedIsLoggedAndTheShaderIsUnsupported) {
  struct Case {
    std::string line, logged;
  };
  // Written without the ".glsl" ending, as include names are.
  const std::string outside = (scratch / "Outside").string();
  int n = 0;
  for (const Case& c : std::vector<Case>{
           {"#include \"Stages/Missing\"", "cannot include 'Stages/Missing'"},
           {"#include \"../../Outside\"", "cannot include '../../Outside'"},
           {"#include \"" + outside + "\"", "cannot include '" + outside + "'"},
           {"#include \"Stages/Link\"", "cannot include 'Stages/Link'"},
           {"#include \"Stages/Self\"", "'Stages/Self' includes itself"},
           {"#include Stages/Flat", "an include needs one quoted name"},
           {"#include \"Stages/Flat\" extra", "an include needs one quoted name"},
       }) {
    engine::LogCapture log;
    // A new name for each case, so each lookup reads a new file and logs its own error.
    auto shader = Load("Case" + std::to_string(n++), c.line);
    // A failed include still gives a shader object, so callers have to ask isSupported and not
    // just test for null.
    ASSERT_NE(shader, nullptr) << c.line;
    EXPECT_FALSE(shader->isSupported()) << c.line;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.line;
    // Nothing of the outside file may get into the source, even though the shader is unusable
    // anyway.
    EXPECT_EQ(shader->source().find("OUTSIDE"), std::string::npos) << c.line;
    // The failed line is taken out as well and not left for the shader compiler.
    EXPECT_EQ(shader->source().find("#include"), std::string::npos) << c.line;
  }
}

}  // namespace
