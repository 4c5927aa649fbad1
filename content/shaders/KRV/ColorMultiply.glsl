// The frame multiplied by "_Color" (tints, flashes, fades to black).
#pragma queue overlay
#pragma zwrite off
#pragma ztest always

#ifdef VERTEX
#include "Stages/UvVertex"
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
