// Projected shadow: the object is drawn as usual and darkened by the level's shadow
// texture, looked up through the object's own projection "_ShadowMatrix" (y flipped,
// depth 0..1, so the lookup lands in the texture's top-left-origin space).
#pragma queue geometry

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_mvp;
uniform mat4 _ShadowMatrix;
out vec2 v_uv;
out vec4 v_shadow;
void main() {
  v_uv = a_uv;
  v_shadow = _ShadowMatrix * vec4(a_position, 1.0);
  gl_Position = u_mvp * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _ShadowTex;
uniform vec4 _Color;
in vec2 v_uv;
in vec4 v_shadow;
out vec4 o_color;
void main() {
  vec2 s = v_shadow.xy / max(abs(v_shadow.w), 1e-5) * vec2(0.5, -0.5) + 0.5;
  vec4 shade = texture(_ShadowTex, clamp(s, 0.0, 1.0));
  vec4 c = texture(_MainTex, v_uv) * _Color;
  o_color = vec4(c.rgb * shade.rgb, c.a);
}
#endif
