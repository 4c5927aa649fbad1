// A soldier's blob shadow on the ground: the quad leans toward the side he fires to
// ("_Direction", -1 right, +1 left) and shrinks and fades as he rises ("_GroundHigh").
#pragma queue transparent
#pragma blend alpha
#pragma zwrite off

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_mvp;
uniform float _Direction;
uniform float _GroundHigh;
out vec2 v_uv;
out float v_fade;
void main() {
  float h = max(_GroundHigh, 0.0);
  float shrink = 1.0 / (1.0 + 0.5 * h);
  vec3 p = a_position * vec3(shrink, 1.0, shrink);
  p.x -= 0.15 * _Direction * shrink;
  v_uv = a_uv;
  v_fade = clamp(1.0 - 0.4 * h, 0.0, 1.0);
  gl_Position = u_mvp * vec4(p, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
in float v_fade;
out vec4 o_color;
void main() {
  vec2 d = v_uv * 2.0 - 1.0;
  float blob = clamp(1.0 - dot(d, d), 0.0, 1.0);
  vec4 c = texture(_MainTex, v_uv) * _Color;
  o_color = vec4(c.rgb, c.a * blob * v_fade);
}
#endif
