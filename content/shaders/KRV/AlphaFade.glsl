// A fading effect sprite: texture x colour, its opacity scaled by "_AlphaValue".
#pragma queue transparent
#pragma blend alpha
#pragma zwrite off

#ifdef VERTEX
#include "Stages/UvColorVertex"
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _AlphaValue;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  vec4 c = texture(_MainTex, v_uv) * _Color * v_color;
  o_color = vec4(c.rgb, c.a * clamp(_AlphaValue, 0.0, 1.0));
}
#endif
