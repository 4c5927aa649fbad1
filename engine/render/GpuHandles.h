#pragma once
// Opaque GPU-side twins of meshes, textures, shaders and render targets. Only the GL
// device knows their layout; assets hold them so that the GPU copy dies with the asset.
namespace engine::gpu {
struct MeshBuffers;
struct TextureObject;
struct Program;
struct RenderTarget;
}  // namespace engine::gpu
