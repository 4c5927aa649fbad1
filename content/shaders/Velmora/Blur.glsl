// One direction of the full-screen blur: a nine-texel Gaussian along _BlurStep (the step
// between texels in texture coordinates), read in five bilinear fetches that each land
// between two texels so the filtering hardware averages them for free.
#pragma queue overlay
#pragma zwrite off
#pragma ztest always

#ifdef VERTEX
#include "Stages/UvVertex"
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _BlurStep;
in vec2 v_uv;
out vec4 o_color;
const float kOffset1 = 1.3846153846;
const float kOffset2 = 3.2307692308;
const float kCentre = 0.2270270270;
const float kWeight1 = 0.3162162162;
const float kWeight2 = 0.0702702703;
void main() {
  vec2 step = _BlurStep.xy;
  vec4 sum = texture(_MainTex, v_uv) * kCentre;
  sum += (texture(_MainTex, v_uv + step * kOffset1) + texture(_MainTex, v_uv - step * kOffset1)) * kWeight1;
  sum += (texture(_MainTex, v_uv + step * kOffset2) + texture(_MainTex, v_uv - step * kOffset2)) * kWeight2;
  o_color = sum;
}
#endif
