// The god rays ("_GodRayTex") added over the frame ("_MainTex").
#pragma queue overlay
#pragma zwrite off
#pragma ztest always

#ifdef VERTEX
#include "Stages/UvVertex"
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
