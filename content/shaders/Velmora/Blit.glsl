// Plain copy of "_MainTex" over the whole target (Graphics.Blit without a material).
#pragma queue overlay
#pragma zwrite off
#pragma ztest always

#ifdef VERTEX
#include "Stages/UvVertex"
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
out vec4 o_color;
void main() {
  o_color = texture(_MainTex, v_uv);
}
#endif
