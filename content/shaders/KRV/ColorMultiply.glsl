// The frame multiplied by "_Color" (tints, flashes, fades to black).
#pragma queue overlay
#pragma zwrite off
#pragma ztest always

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_mvp;
out vec2 v_uv;
void main() {
  v_uv = a_uv;
  gl_Position = u_mvp * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
out vec4 o_color;
void main() {
  o_color = texture(_MainTex, v_uv) * _Color;
}
#endif
