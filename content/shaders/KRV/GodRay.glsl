// One pass of the god-ray blur: the image smeared toward the top centre of the screen,
// where the light comes from. Three passes at quarter size make long soft rays.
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
const vec2 kLight = vec2(0.5, 1.0);
void main() {
  vec2 step = (kLight - v_uv) / 12.0;
  vec2 uv = v_uv;
  vec4 sum = vec4(0.0);
  float weight = 1.0;
  float total = 0.0;
  for (int i = 0; i < 12; ++i) {
    sum += texture(_MainTex, uv) * weight;
    total += weight;
    weight *= 0.9;
    uv += step;
  }
  o_color = sum / total;
}
#endif
