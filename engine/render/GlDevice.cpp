/*
 * Draws meshes and loose triangles with OpenGL 3.3, creating GPU objects when first needed and
 * storing them on the mesh, texture, shader or render texture they serve. A draw obtains its
 * program from Prepare, fills vertex buffers if needed, then runs ApplyState and BindUniforms
 * before the GL call. BindTarget chooses where draws and clears land; with no target that is an
 * offscreen screen image, which PresentTo copies to the window. The GL context must be current for
 * all of this, in the constructor and destructor too.
 */
#include "engine/render/GlDevice.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

namespace gpu {
// Each GPU object remembers whether its device still lives: once the device (and with it
// the GL context) is gone, deleting would touch a dead context, so it is skipped.
struct Owned {
  // Watches Impl::token. Left unset it counts as expired, so an object without a device deletes
  // nothing.
  std::weak_ptr<int> device;
  bool live() const { return !device.expired(); }
};

struct MeshBuffers : Owned {
  GLuint vao = 0, vbo = 0, ibo = 0;
  uint64_t version = 0;
  // All sub-meshes share one index buffer; each pair selects a slice of it, counted in indices
  // rather than bytes.
  std::vector<std::pair<int, int>> ranges;  // first index, count per sub-mesh
  ~MeshBuffers() {
    if (!live()) return;
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
  }
};

struct TextureObject : Owned {
  GLuint id = 0;
  // The texture's version at the last upload; TextureOf uploads again when the two differ.
  uint64_t version = 0;
  ~TextureObject() {
    if (live()) glDeleteTextures(1, &id);
  }
};

struct RenderTarget : Owned {
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  ~RenderTarget() {
    if (!live()) return;
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &color);
    // The depth buffer is optional, and zero means none was made.
    if (depth) glDeleteRenderbuffers(1, &depth);
  }
};

struct Uniform {
  std::string name;
  GLint location;
  GLenum type;
  // Numbered from 0 in the order Prepare meets the samplers; -1 for other types.
  int unit;  // texture unit for samplers
};

struct Program : Owned {
  GLuint id = 0;
  std::vector<Uniform> uniforms;
  ~Program() {
    if (live()) glDeleteProgram(id);
  }
};
}  // namespace gpu

namespace {
// The layout shared by DrawMesh and DrawTriangles. Changing it means changing the value arrays,
// the sizes arrays and the attribute locations in Prepare together.
constexpr int kFloatsPerVertex = 14;  // position 3, normal 3, uv 2, uv2 2, colour 4

// Returns 0 on failure, which GL never uses as a shader name, so Prepare can test the result
// directly. The failed shader object is deleted here and the log is cut at 2047 characters.
GLuint Compile(GLenum stage, const std::string& text, const std::string& shaderName) {
  GLuint s = glCreateShader(stage);
  const char* src = text.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error("Shader '" + shaderName + "': " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               " stage does not compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Strips the directive lines the device itself reads (they are not GLSL).
std::string GlslBody(const std::string& source) {
  std::string out;
  size_t pos = 0;
  while (pos < source.size()) {
    size_t end = source.find('\n', pos);
    if (end == std::string::npos) end = source.size();
    std::string_view line(source.data() + pos, end - pos);
    // Only lines that begin with the directive at column 0 are dropped; an indented one stays.
    if (line.rfind("#pragma ", 0) != 0) out.append(line);
    out.push_back('\n');
    pos = end + 1;
  }
  return out;
}

// Sets blending, depth and culling in full for each draw, because GL state persists and the
// previous shader's choices would otherwise leak into this one.
void ApplyState(const Shader& s) {
  switch (s.blend()) {
    case BlendMode::Off:
      glDisable(GL_BLEND);
      break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that it accumulates as coverage. Drawing alpha 0.5 over alpha
      // 1 gives 0.5 + 1 * 0.5 = 1; with the colour factors it would be 0.25 + 0.5 = 0.75, leaving
      // a hole in an opaque target.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case BlendMode::Multiply:
      glEnable(GL_BLEND);
      // The result is source times destination, so white leaves the target unchanged and black
      // darkens it fully.
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
      break;
    case BlendMode::Premultiplied:
      glEnable(GL_BLEND);
      // The source colour is already multiplied by its alpha, so it is added unscaled.
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
  glDepthMask(s.zWrite() ? GL_TRUE : GL_FALSE);
  // Stays enabled even for CompareFunction::Always, since GL also stops writing depth when the
  // test is disabled.
  glEnable(GL_DEPTH_TEST);
  GLenum f = GL_LEQUAL;
  switch (s.zTest()) {
    case CompareFunction::LessEqual:
      f = GL_LEQUAL;
      break;
    case CompareFunction::Less:
      f = GL_LESS;
      break;
    case CompareFunction::Always:
      f = GL_ALWAYS;
      break;
    case CompareFunction::Greater:
      f = GL_GREATER;
      break;
    case CompareFunction::GreaterEqual:
      f = GL_GEQUAL;
      break;
    case CompareFunction::Equal:
      f = GL_EQUAL;
      break;
    case CompareFunction::NotEqual:
      f = GL_NOTEQUAL;
      break;
  }
  glDepthFunc(f);
  if (s.cull() == CullMode::Off) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(s.cull() == CullMode::Back ? GL_BACK : GL_FRONT);
  }
}
}  // namespace

struct GlDevice::Impl {
  // Only its lifetime matters, not its value: objects made by this device hold weak references to
  // it and skip their GL deletes once it is gone.
  std::shared_ptr<int> token = std::make_shared<int>(0);
  // Its device link is never set, so its own destructor does nothing; FreeTarget releases it
  // instead.
  gpu::RenderTarget screen;
  GLuint white = 0;
  GLuint immVao = 0, immVbo = 0;
  GLuint presentFbo = 0;

  // Makes a framebuffer with an RGBA8 colour texture that can be sampled later, plus an optional
  // depth buffer. It leaves the new framebuffer bound, so callers that are in the middle of
  // drawing must restore theirs. An incomplete target is logged but still kept.
  void MakeTarget(gpu::RenderTarget& t, int w, int h, bool depth) {
    t.width = w;
    t.height = h;
    glGenFramebuffers(1, &t.fbo);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // Null data reserves storage only; the contents are undefined until something clears or draws.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (depth) {
      glGenRenderbuffers(1, &t.depth);
      glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
      // Depth and stencil share one packed buffer, hence the combined attachment point below.
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      Log::Error("Render target " + std::to_string(w) + "x" + std::to_string(h) + " is incomplete");
  }

  void FreeTarget(gpu::RenderTarget& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // Zeroed names are harmless to delete again, as GL ignores zero.
    t.fbo = t.color = t.depth = 0;
  }

  // Finds the GL name for a texture, creating or refreshing its GPU side on the way. Null, an
  // unknown texture type or a failed creation all give the white texture, so a shader always has
  // something to sample.
  GLuint TextureOf(const Texture* tex, GlDevice& device) {
    if (auto* rt = dynamic_cast<const RenderTexture*>(tex)) {
      // Materials hold textures as const, but the GPU object is a cache filled on first use, so
      // constness is cast away for it.
      auto* mut = const_cast<RenderTexture*>(rt);
      if (!mut->gpuTarget() && !device.CreateTarget(*mut)) return white;
      return mut->gpuTarget()->color;
    }
    if (auto* t2 = dynamic_cast<const Texture2D*>(tex)) {
      auto* mut = const_cast<Texture2D*>(t2);
      // A texture never applied is uploaded as it is on first use.
      if (!mut->gpuTexture() || mut->gpuTexture()->version != mut->version()) device.Upload(*mut);
      return mut->gpuTexture() ? mut->gpuTexture()->id : white;
    }
    return white;
  }

  // Fills each active uniform of the program, which must already be in use because glUniform calls
  // act on the current program. Names the engine supplies are matched first and cannot be
  // overridden by a material. The rest are chosen by GL type and looked up in the material, then
  // in the globals, then given a default.
  void BindUniforms(gpu::Program& p, const Material& m, const glm::mat4& model, const DrawContext& ctx,
                    GlDevice& device) {
    const ShaderProperties& own = m.properties();
    const ShaderProperties* global = ctx.globals;
    for (auto& u : p.uniforms) {
      const std::string& n = u.name;
      if (n == "u_model") {
        glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(model));
      } else if (n == "u_view") {
        glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(ctx.view));
      } else if (n == "u_projection") {
        glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(ctx.projection));
      } else if (n == "u_mvp") {
        // Matrices act on column vectors, so the rightmost applies first: model, then view, then
        // projection.
        glm::mat4 mvp = ctx.projection * ctx.view * model;
        glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(mvp));
      } else if (n == "u_lightDir") {
        glUniform3fv(u.location, 1, glm::value_ptr(ctx.lightDirection));
      } else if (n == "u_lightColor") {
        glUniform4fv(u.location, 1, glm::value_ptr(ctx.lightColor));
      } else if (n == "u_ambient") {
        glUniform4fv(u.location, 1, glm::value_ptr(ctx.ambient));
      } else if (n == "u_time") {
        glUniform1f(u.location, ctx.time);
      } else if (u.type == GL_SAMPLER_2D) {
        const Texture* tex = nullptr;
        if (auto it = own.textures.find(n); it != own.textures.end())
          tex = it->second.get();
        else if (global)
          if (auto g = global->textures.find(n); g != global->textures.end()) tex = g->second.get();
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
        GLuint id = tex ? TextureOf(tex, device) : white;
        glBindTexture(GL_TEXTURE_2D, id);
        if (tex) {
          // Filter and wrap live on the GL texture itself, so they are set at each bind; a changed
          // mode then takes effect without another upload.
          GLint filter = tex->filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
          glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
          glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
          GLint wrap = tex->wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
          glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
          glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        }
        glUniform1i(u.location, u.unit);
      } else if (u.type == GL_FLOAT || u.type == GL_INT) {
        // Unset numbers read as 0. Integers are stored as floats too and lose their fraction when
        // sent, so 2.9 becomes 2.
        float v = 0.0f;
        if (auto it = own.floats.find(n); it != own.floats.end())
          v = it->second;
        else if (global)
          if (auto g = global->floats.find(n); g != global->floats.end()) v = g->second;
        if (u.type == GL_INT)
          glUniform1i(u.location, static_cast<int>(v));
        else
          glUniform1f(u.location, v);
      } else if (u.type == GL_FLOAT_VEC4 || u.type == GL_FLOAT_VEC3 || u.type == GL_FLOAT_VEC2) {
        // Unset colours read as white so an untinted material shows its texture.
        glm::vec4 v(1.0f);
        if (auto it = own.vectors.find(n); it != own.vectors.end())
          v = it->second;
        else if (global)
          if (auto g = global->vectors.find(n); g != global->vectors.end()) v = g->second;
        // Stored as four components whatever the shader declares; smaller types take the leading
        // ones.
        if (u.type == GL_FLOAT_VEC4)
          glUniform4fv(u.location, 1, glm::value_ptr(v));
        else if (u.type == GL_FLOAT_VEC3)
          glUniform3fv(u.location, 1, glm::value_ptr(v));
        else
          glUniform2fv(u.location, 1, glm::value_ptr(v));
      } else if (u.type == GL_FLOAT_MAT4) {
        // An unset matrix is the identity, which leaves points where they are.
        glm::mat4 v(1.0f);
        if (auto it = own.matrices.find(n); it != own.matrices.end())
          v = it->second;
        else if (global)
          if (auto g = global->matrices.find(n); g != global->matrices.end()) v = g->second;
        glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(v));
      }
    }
  }
};

GlDevice::GlDevice(int w, int h) : impl_(std::make_unique<Impl>()), width_(w), height_(h) {
  impl_->MakeTarget(impl_->screen, w, h, true);
  glGenTextures(1, &impl_->white);
  glBindTexture(GL_TEXTURE_2D, impl_->white);
  // Multiplying by white changes nothing, so shaders need no separate path for a missing texture.
  // At 1x1 the single level is a whole mip chain, so GL's default mipmapping filter can sample it.
  const uint8_t px[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glGenVertexArrays(1, &impl_->immVao);
  glGenBuffers(1, &impl_->immVbo);
  glBindVertexArray(impl_->immVao);
  glBindBuffer(GL_ARRAY_BUFFER, impl_->immVbo);
  glBindVertexArray(0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  BindTarget(nullptr);
}

// impl_ and its token are destroyed after this body, so GPU objects still held by meshes or
// textures expire then. What the device itself owns has to be deleted here.
GlDevice::~GlDevice() {
  impl_->FreeTarget(impl_->screen);
  glDeleteTextures(1, &impl_->white);
  glDeleteBuffers(1, &impl_->immVbo);
  glDeleteVertexArrays(1, &impl_->immVao);
}

void GlDevice::ResizeScreen(int w, int h) {
  // Recreating the target loses its image, so an unchanged size keeps it.
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  impl_->FreeTarget(impl_->screen);
  // The new framebuffer is left bound but the viewport is untouched; BindTarget sets both.
  impl_->MakeTarget(impl_->screen, w, h, true);
}

void GlDevice::BindTarget(RenderTexture* target) {
  // A target that cannot be created falls back to the screen instead of leaving the previous
  // framebuffer bound.
  if (target && !target->gpuTarget() && !CreateTarget(*target)) target = nullptr;
  if (target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target->gpuTarget()->fbo);
    // Covers the whole target, so a smaller SetViewport has to come after BindTarget.
    glViewport(0, 0, target->gpuTarget()->width, target->gpuTarget()->height);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, impl_->screen.fbo);
    glViewport(0, 0, width_, height_);
  }
}

void GlDevice::SetViewport(const Rect& r) {
  // Counted from the bottom left, with fractions cut off: 10.7 becomes 10.
  glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
             static_cast<GLsizei>(r.height));
}

void GlDevice::Clear(bool color, bool depth, const Color& c) {
  GLbitfield bits = 0;
  if (color) {
    glClearColor(c.r, c.g, c.b, c.a);
    // glClear obeys the write masks. Without this and the depth mask below, a clear after a shader
    // with depth writes off would leave the old depth in place.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (bits) glClear(bits);
}

// Compiles and links a shader on its first use and caches the program on it. Later calls return at
// once, and false tells the draw functions to skip the draw.
bool GlDevice::Prepare(Shader& shader) {
  if (!shader.isSupported()) return false;
  if (shader.gpuProgram()) return true;
  std::string body = GlslBody(shader.source());
  // Both stages come from one source and the define selects the half to build. GLSL wants the
  // version line first, so it is put in front here. The second stage compiles even if the first
  // failed, so both errors are logged.
  GLuint vs = Compile(GL_VERTEX_SHADER, "#version 330 core\n#define VERTEX\n" + body, shader.name());
  GLuint fs = Compile(GL_FRAGMENT_SHADER, "#version 330 core\n#define FRAGMENT\n" + body, shader.name());
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    shader.MarkUnsupported();
    return false;
  }
  auto p = std::make_shared<gpu::Program>();
  p->device = impl_->token;
  p->id = glCreateProgram();
  glAttachShader(p->id, vs);
  glAttachShader(p->id, fs);
  // Locations take effect only at linking, so they must be bound before it. They match the
  // attribute order of the vertex layout, which lets any mesh work with any program.
  glBindAttribLocation(p->id, 0, "a_position");
  glBindAttribLocation(p->id, 1, "a_normal");
  glBindAttribLocation(p->id, 2, "a_uv");
  glBindAttribLocation(p->id, 3, "a_uv2");
  glBindAttribLocation(p->id, 4, "a_color");
  glLinkProgram(p->id);
  // Attached shaders are only marked here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p->id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p->id, sizeof log, nullptr, log);
    Log::Error("Shader '" + shader.name() + "' does not link: " + log);
    // Records the failure on the shader. The program object is deleted as p goes out of scope.
    shader.MarkUnsupported();
    return false;
  }
  GLint count = 0;
  glGetProgramiv(p->id, GL_ACTIVE_UNIFORMS, &count);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[256];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(p->id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
    GLint loc = glGetUniformLocation(p->id, name);
    // Uniforms without a location, such as members of uniform blocks, cannot be set by glUniform
    // calls.
    if (loc < 0) continue;
    p->uniforms.push_back({name, loc, type, type == GL_SAMPLER_2D ? unit++ : -1});
  }
  shader.SetGpuProgram(std::move(p));
  return true;
}

// Draws one sub-mesh, first rebuilding the mesh's buffers if its version has moved on. A missing
// or failed shader, a sub-mesh out of range or an empty one draws nothing.
void GlDevice::DrawMesh(const Mesh& mesh, int subMesh, const Material& material, const glm::mat4& model,
                        const DrawContext& ctx) {
  Shader* shader = material.shader().get();
  if (!shader || !Prepare(*shader)) return;
  gpu::MeshBuffers* b = mesh.gpuBuffers();
  if (!b || b->version != mesh.version()) {
    auto nb = std::make_shared<gpu::MeshBuffers>();
    nb->device = impl_->token;
    glGenVertexArrays(1, &nb->vao);
    glGenBuffers(1, &nb->vbo);
    glGenBuffers(1, &nb->ibo);
    const auto& v = mesh.vertices();
    std::vector<float> data(v.size() * kFloatsPerVertex);
    for (size_t i = 0; i < v.size(); ++i) {
      float* d = &data[i * kFloatsPerVertex];
      // Optional attributes may be shorter than the vertex list; each missing entry gets a
      // default, so the layout stays the same for every mesh.
      glm::vec3 n = i < mesh.normals().size() ? mesh.normals()[i] : glm::vec3(0, 0, -1);
      glm::vec2 t = i < mesh.uv().size() ? mesh.uv()[i] : glm::vec2(0);
      glm::vec2 t2 = i < mesh.uv2().size() ? mesh.uv2()[i] : glm::vec2(0);
      Color c = i < mesh.colors().size() ? mesh.colors()[i] : Color::White();
      const float vals[kFloatsPerVertex] = {v[i].x, v[i].y, v[i].z, n.x, n.y, n.z, t.x,
                                            t.y,    t2.x,   t2.y,   c.r, c.g, c.b, c.a};
      std::copy(vals, vals + kFloatsPerVertex, d);
    }
    std::vector<uint32_t> indices;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
      int first = static_cast<int>(indices.size());
      for (int idx : mesh.GetTriangles(s))
        if (idx >= 0 && static_cast<size_t>(idx) < v.size()) indices.push_back(static_cast<uint32_t>(idx));
      // Keep whole triangles only, even if a bad index was dropped.
      int count = static_cast<int>(indices.size()) - first;
      // If a slice starting at 6 is left with 5 indices, 5 % 3 = 2 are cut: the list shrinks to 9
      // and the range is (6, 3).
      indices.resize(static_cast<size_t>(first + count - count % 3));
      nb->ranges.emplace_back(first, count - count % 3);
    }
    glBindVertexArray(nb->vao);
    glBindBuffer(GL_ARRAY_BUFFER, nb->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so the array must be bound first.
    // Drawing later needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, nb->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[5] = {3, 3, 2, 2, 4};
    size_t offset = 0;
    // The attributes start at floats 0, 3, 6, 8 and 10, which is bytes 0, 12, 24, 32 and 40 of a
    // 56-byte vertex.
    for (GLuint a = 0; a < 5; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
      offset += static_cast<size_t>(sizes[a]);
    }
    nb->version = mesh.version();
    mesh.SetGpuBuffers(nb);
    // nb ends with this block, so b relies on the mesh sharing ownership of the buffers.
    b = nb.get();
  }
  if (subMesh < 0 || static_cast<size_t>(subMesh) >= b->ranges.size()) return;
  auto [first, count] = b->ranges[static_cast<size_t>(subMesh)];
  if (count == 0) return;
  glUseProgram(shader->gpuProgram()->id);
  ApplyState(*shader);
  // Must follow glUseProgram, since the values go to the program in use.
  impl_->BindUniforms(*shader->gpuProgram(), material, model, ctx, *this);
  glBindVertexArray(b->vao);
  // With a bound index buffer the pointer argument is a byte offset, hence 4 bytes per 32-bit
  // index.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(static_cast<size_t>(first) * 4));
  glBindVertexArray(0);
}

// Draws vertices that change from call to call, such as GUI geometry, without caching. Each three
// vertices form a triangle. One shared buffer is refilled each time, and glBufferData replaces its
// storage, so draws already issued keep their data.
void GlDevice::DrawTriangles(const std::vector<ImmediateVertex>& verts, const Material& material,
                             const glm::mat4& model, const DrawContext& ctx) {
  Shader* shader = material.shader().get();
  if (verts.empty() || !shader || !Prepare(*shader)) return;
  std::vector<float> data(verts.size() * kFloatsPerVertex);
  for (size_t i = 0; i < verts.size(); ++i) {
    const auto& v = verts[i];
    // Immediate vertices have no normal or second uv, so those take the same defaults as in
    // DrawMesh.
    const float vals[kFloatsPerVertex] = {v.position.x, v.position.y, v.position.z, 0,        0,
                                          -1,           v.uv.x,       v.uv.y,       0,        0,
                                          v.color.r,    v.color.g,    v.color.b,    v.color.a};
    std::copy(vals, vals + kFloatsPerVertex, &data[i * kFloatsPerVertex]);
  }
  glBindVertexArray(impl_->immVao);
  glBindBuffer(GL_ARRAY_BUFFER, impl_->immVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  const int sizes[5] = {3, 3, 2, 2, 4};
  size_t offset = 0;
  for (GLuint a = 0; a < 5; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
    offset += static_cast<size_t>(sizes[a]);
  }
  glUseProgram(shader->gpuProgram()->id);
  ApplyState(*shader);
  impl_->BindUniforms(*shader->gpuProgram(), material, model, ctx, *this);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
  glBindVertexArray(0);
}

void GlDevice::Upload(Texture2D& texture) {
  // obj is made only for a first upload; otherwise the existing GL texture is refilled and keeps
  // its name.
  auto obj = texture.gpuTexture() ? nullptr : std::make_shared<gpu::TextureObject>();
  if (obj) {
    obj->device = impl_->token;
    glGenTextures(1, &obj->id);
  }
  gpu::TextureObject* t = obj ? obj.get() : texture.gpuTexture();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, t->id);
  // Specifies the storage again, so a changed size is handled too. GL copies the pixels before
  // returning, so the source need not outlive the call.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.GetPixels32().data());
  t->version = texture.version();
  if (obj) texture.SetGpuTexture(std::move(obj));
}

bool GlDevice::CreateTarget(RenderTexture& target) {
  if (target.width() <= 0 || target.height() <= 0) {
    Log::Error("RenderTexture: cannot create a " + std::to_string(target.width()) + "x" +
               std::to_string(target.height()) + " target");
    return false;
  }
  GLint previous = 0;
  // This can run in the middle of a draw, when TextureOf meets a render texture not yet created.
  // Restoring the binding keeps that draw going to its own target.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  auto t = std::make_shared<gpu::RenderTarget>();
  t->device = impl_->token;
  impl_->MakeTarget(*t, target.width(), target.height(), target.depth() > 0);
  target.SetGpuTarget(std::move(t));
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return true;
}

// Reads a block of pixels, with x and y counted from the bottom left and rows running upward. A
// zero or negative size, or a target that has no GPU side yet, gives an empty vector, so callers
// must check the size.
std::vector<Color32> GlDevice::Read(RenderTexture* target, int x, int y, int w, int h) {
  std::vector<Color32> out(static_cast<size_t>(std::max(0, w) * std::max(0, h)));
  if (out.empty()) return out;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (target && !target->gpuTarget()) return {};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target ? target->gpuTarget()->fbo : impl_->screen.fbo);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  // Restores both the read and the draw binding to the framebuffer that was current for drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return out;
}

// Sends queued commands to the GPU without waiting for them to finish.
void GlDevice::EndFrame() { glFlush(); }

// Stretches the screen image over the window, whose framebuffer is 0, without keeping the
// proportions. Swapping the window's buffers is left to the caller, and the offscreen screen is
// bound again afterwards.
void GlDevice::PresentTo(int windowWidth, int windowHeight) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->screen.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->screen.fbo);
}

}  // namespace engine
