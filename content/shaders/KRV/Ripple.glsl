// The shock wave of an explosion: each grid point of the frame is pushed outward from
// the screen centre by a ring that travels with time, "amplitude" strong (0: no change).
#pragma queue overlay
#pragma zwrite off
#pragma ztest always

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_mvp;
uniform float amplitude;
uniform float u_time;
out vec2 v_uv;
void main() {
  vec2 d = a_uv - vec2(0.5);
  float r = length(d);
  vec2 dir = r > 1e-5 ? d / r : vec2(0.0);
  v_uv = a_uv + dir * amplitude * sin(r * 30.0 - u_time * 10.0) * 0.02;
  gl_Position = u_mvp * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
out vec4 o_color;
void main() {
  o_color = texture(_MainTex, clamp(v_uv, 0.0, 1.0));
}
#endif
