// The god rays ("_GodRayTex") added over the frame ("_MainTex").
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
uniform sampler2D _GodRayTex;
in vec2 v_uv;
out vec4 o_color;
void main() {
  vec4 scene = texture(_MainTex, v_uv);
  vec4 rays = texture(_GodRayTex, v_uv);
  o_color = vec4(min(scene.rgb + rays.rgb * 0.5, vec3(1.0)), 1.0);
}
#endif
