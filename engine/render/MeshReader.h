#pragma once
// Reads a mesh file (".mesh.json": "vertices", "normals", "uv", "uv2", "colors" as arrays of
// number arrays, "triangles" or "subMeshes" as index arrays) straight into the mesh's lists.
// A level loads a few hundred of them; going through a value tree would cost an allocation
// per vertex.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

// The mesh, or null with the parser's message in *error when the text is no JSON.
std::shared_ptr<Mesh> ReadMeshJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine
