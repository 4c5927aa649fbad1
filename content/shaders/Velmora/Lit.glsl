// Scene geometry lit by the brightest directional light plus a flat ambient term.
#pragma queue geometry
#pragma cull off

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 4) in vec4 a_color;
uniform mat4 u_mvp;
uniform mat4 u_model;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_normal;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_normal = mat3(u_model) * a_normal;
  gl_Position = u_mvp * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec3 u_lightDir;
uniform vec4 u_lightColor;
uniform vec4 u_ambient;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_normal;
out vec4 o_color;
void main() {
  vec4 albedo = texture(_MainTex, v_uv) * v_color * _Color;
  // Faces are lit from both sides: the side-scroller's flat props have no back to hide.
  float diffuse = abs(dot(normalize(v_normal), -normalize(u_lightDir)));
  vec3 light = u_ambient.rgb + u_lightColor.rgb * diffuse;
  o_color = vec4(albedo.rgb * light, albedo.a);
}
#endif
