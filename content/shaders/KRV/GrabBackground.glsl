// Shows the grabbed screen area behind a mesh ("_GrabSquare", looked up with the mesh's
// second texture coordinates), slightly wobbled and tinted: heat haze, glass.
#pragma queue transparent
#pragma zwrite off

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_uv2;
uniform mat4 u_mvp;
out vec2 v_uv;
out vec2 v_grab;
void main() {
  v_uv = a_uv;
  v_grab = a_uv2;
  gl_Position = u_mvp * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _GrabSquare;
uniform vec4 _Color;
uniform float u_time;
in vec2 v_uv;
in vec2 v_grab;
out vec4 o_color;
void main() {
  vec2 wobble = 0.004 * vec2(sin(v_uv.y * 40.0 + u_time * 6.0), cos(v_uv.x * 40.0 + u_time * 6.0));
  o_color = vec4(texture(_GrabSquare, clamp(v_grab + wobble, 0.0, 1.0)).rgb * _Color.rgb, 1.0);
}
#endif
